/*
 * Checks date text against the clock in both directions, and that a hand-driven clock loses
 * nothing over many small steps.
 */
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/time/ManualClock.h"

namespace {

using engine::Clock;

TEST(ClockTest, FormatsAndParsesTheGamesDateText) {
  auto t = Clock::Parse("2026/02/28 23:59:07");
  ASSERT_TRUE(t);
  EXPECT_EQ(Clock::Format(*t), "2026/02/28 23:59:07");
  // 2026 is no leap year, so these 53 seconds carry through minute, hour, day and month at once.
  EXPECT_EQ(Clock::Format(*t + std::chrono::seconds(53)), "2026/03/01 00:00:00");
  EXPECT_EQ(Clock::Format(*Clock::Parse("2026-12-23T08:05:00")), "2026/12/23 08:05:00");
  EXPECT_EQ(Clock::Format(*Clock::Parse("2026/12/23")), "2026/12/23 00:00:00");
}

TEST(ClockTest, RejectsTextThatIsNotADate) {
  for (const char* bad : {"", "yesterday", "2026/13/01 00:00:00", "2026/02/30 10:00:00",
                          "2026/01/01 24:00:00", "2026/01/01 10:00:00 extra", "2026/01-01"}) {
    EXPECT_FALSE(Clock::Parse(bad)) << bad;
  }
}

TEST(ClockTest, ManualClockAddsUpFrameTimesExactly) {
  engine::ManualClock clock(*Clock::Parse("2026/12/23 12:00:00"));
  // 7200 frames of 1/60 s make 120 s; a sum that lost a little each frame would print 12:01:59.
  for (int i = 0; i < 120 * 60; ++i) clock.Advance(1.0 / 60.0);
  EXPECT_EQ(Clock::Format(clock.Now()), "2026/12/23 12:02:00");
}

}  // namespace
