/*
 * Converts LocalTime to fixed-width text and back. Format drops the milliseconds, so a time with a
 * four-digit year that goes through both comes back at the start of its second.
 */
#include "engine/core/Clock.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace engine {

using namespace std::chrono;

std::string Clock::Format(LocalTime time) {
  // Floor, unlike truncation, keeps times before 1970 right: one second before the epoch is
  // 1969/12/31 with 23:59:59 left over, not a negative time of day.
  auto days = floor<std::chrono::days>(time);
  year_month_day date(days);
  hh_mm_ss<milliseconds> clock(time - days);
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%02u/%02u %02ld:%02ld:%02ld", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), long(clock.hours().count()),
                long(clock.minutes().count()), long(clock.seconds().count()));
  return text;
}

std::optional<LocalTime> Clock::Parse(const std::string& text) {
  // Digits where the pattern has letters, the pattern's own characters everywhere else.
  static constexpr std::string_view kPattern = "yyyy/MM/dd HH:mm:ss";
  if (text.size() != kPattern.size()) return std::nullopt;
  for (size_t i = 0; i < kPattern.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (std::isalpha(static_cast<unsigned char>(kPattern[i])) ? !digit : text[i] != kPattern[i]) {
      return std::nullopt;
    }
  }
  // The loop has proved that these places hold only digits, four at most, so stoi neither throws
  // nor overflows.
  auto field = [&](size_t at, size_t width) { return std::stoi(text.substr(at, width)); };
  const year_month_day date{year(field(0, 4)), month(unsigned(field(5, 2))),
                            day(unsigned(field(8, 2)))};
  const int h = field(11, 2), mi = field(14, 2), s = field(17, 2);
  // date.ok() knows month lengths and leap years: 2023/02/29 passes the pattern but fails here.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return LocalTime(local_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s));
}

}  // namespace engine
