/*
 * Writes local times as text such as 2024/03/05 07:08:09 and reads them back. Parse also takes
 * dashes, a T before the time, or a date alone, which means midnight.
 */
#include "engine/time/Clock.h"

#include <cstdio>
#include <ctime>

namespace engine {

using namespace std::chrono;

std::string Clock::Format(LocalTime time) {
  // floor rounds down even before 1970, so one second before the epoch is 23:59:59 of the previous
  // day.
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
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char sep1 = 0, sep2 = 0, mid = 0;
  int used = 0;
  int fields = std::sscanf(text.c_str(), "%d%c%d%c%d%n", &y, &sep1, &mo, &sep2, &d, &used);
  // The %n is not counted as a field, so a full date gives 5.
  if (fields < 5 || sep1 != sep2 || (sep1 != '/' && sep1 != '-')) return std::nullopt;
  const char* rest = text.c_str() + used;
  if (*rest != '\0') {
    int more = 0;
    if (std::sscanf(rest, "%c%d:%d:%d%n", &mid, &h, &mi, &s, &more) != 4) return std::nullopt;
    if ((mid != ' ' && mid != 'T') || rest[more] != '\0') return std::nullopt;
  }
  year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
  // The calendar check refuses days a month lacks, such as 2023/02/30.
  if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  return LocalTime(local_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s));
}

}  // namespace engine
