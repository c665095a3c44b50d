#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/ManualClock.h"

namespace {

using engine::Clock;

TEST(ClockTest, FormatsAndParsesTheGamesDateText) {
  auto t = Clock::Parse("2026/02/28 23:59:07");
  ASSERT_TRUE(t);
  EXPECT_EQ(Clock::Format(*t), "2026/02/28 23:59:07");
  EXPECT_EQ(Clock::Format(*t + std::chrono::seconds(53)), "2026/03/01 00:00:00");
  // Leap days where the calendar has them, the last second of a day, the first of a year.
  for (const char* good : {"2024/02/29 12:00:00", "2000/02/29 00:00:00", "2026/12/31 23:59:59",
                           "0001/01/01 00:00:00", "9999/12/31 23:59:59"}) {
    auto parsed = Clock::Parse(good);
    ASSERT_TRUE(parsed) << good;
    EXPECT_EQ(Clock::Format(*parsed), good);
  }
}

TEST(ClockTest, RejectsTextThatIsNotADate) {
  for (const char* bad :
       {"", "yesterday", "2026/13/01 00:00:00", "2026/02/30 10:00:00", "2026/01/01 24:00:00",
        "2026/01/01 10:00:00 extra", "2026/01-01", "2026/00/10 10:00:00", "2026/01/00 10:00:00",
        "2023/02/29 10:00:00", "1900/02/29 10:00:00", "2026/04/31 10:00:00", "2026/01/01 10:60:00",
        "2026/01/01 10:00:60",
        // Out-of-range fields must not wrap into others.
        "70000/01/01", "70000/01/01 00:00:00", "2024/257/05", "2024/257/05 00:00:00",
        // Only the exact form: no signs, spaces, other separators or missing parts.
        "2026/+1/ 2", "2026/+1/ 2 10:00:00", "2026/1/2 10:00:00", "2026/01/01 1:00:00",
        "+026/01/01 10:00:00", "2026/01/01  10:00:0", "2026-12-23T08:05:00", "2026-12-23 08:05:00",
        "2026/12/23", "2026/12/23 08:05", " 2026/12/23 08:05:00", "2026/12/23 08:05:00\n"}) {
    EXPECT_FALSE(Clock::Parse(bad)) << bad;
  }
}

TEST(ClockTest, ManualClockAddsUpFrameTimesExactly) {
  engine::ManualClock clock(*Clock::Parse("2026/12/23 12:00:00"));
  for (int i = 0; i < 120 * 60; ++i) clock.Advance(1.0 / 60.0);
  EXPECT_EQ(Clock::Format(clock.Now()), "2026/12/23 12:02:00");
}

}  // namespace
