/*
 * Runs the main menu on a simulated clock and checks the countdown that gives one key every two
 * minutes while fewer than five are held. Each test stores a key count before it opens the menu,
 * since the count found there decides whether a countdown starts at all. It then steps time
 * forward and compares the label with the stored total, and in places with the key icons.
 */
#include <gtest/gtest.h>

#include "engine/platform/FindObjectOfType.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/Timer.h"
#include "support/GameFixture.h"

namespace {

using game::MainUi;
using game::Timer;

class KeyTimerTest : public testing_support::GameFixture {
 protected:
  Timer& OpenMenu() {
    LoadScene(game::scene::Main);
    Step();
    return *engine::FindObjectOfType<Timer>();
  }
  static std::string Text(const Timer& timer) { return timer.timerText->text(); }
  static int IconsShown(const MainUi& menu) {
    int shown = 0;
    for (const auto& icon : menu.totals->KeyIcons) {
      shown += icon && icon->activeInHierarchy();
    }
    return shown;
  }
};

TEST_F(KeyTimerTest, ThreeKeysGetTheFourthAfterTwoMinutesAndCountAgain) {
  store().SetInt(game::key::TotalKeys, 3);
  Timer& timer = OpenMenu();
  EXPECT_EQ(store().GetString(game::key::Timeee), "2026/12/23 12:00:00");
  EXPECT_EQ(Text(timer), "") << "keys are missing: no Max Keys before the first tick";
  StepSeconds(1.0);
  EXPECT_EQ(Text(timer), "Get Key in 1 : 59");
  // 1 + 59 = 60 s have passed and 60 are left, shown as one minute and no seconds.
  StepSeconds(59.0);
  EXPECT_EQ(Text(timer), "Get Key in 1 : 0") << "a whole minute left, never 60 seconds";
  StepSeconds(59.0);
  EXPECT_EQ(Text(timer), "Get Key in 0 : 1");
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 3);

  StepSeconds(1.0);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 4);
  EXPECT_EQ(timer.mui->totals->mainTotalKeys->text(), "4");
  EXPECT_EQ(IconsShown(*timer.mui), 4);
  EXPECT_FALSE(timer.mui->totals->KeyIcons[4]->activeInHierarchy());
  EXPECT_EQ(Text(timer), "");
  StepSeconds(1.05);
  EXPECT_EQ(Text(timer), "") << "the new countdown ticks first 1.1 s after the grant";
  // At 1.05 + 0.05 = 1.1 s after the grant, 118.9 s are left and the label reads 1 : 59. The
  // stored start is the moment of the grant, 12:02:00, not that of this tick.
  StepSeconds(0.05);
  EXPECT_EQ(Text(timer), "Get Key in 1 : 59");
  EXPECT_EQ(store().GetString(game::key::Timeee), "2026/12/23 12:02:00");
}

// Keys bought during a countdown do not stop it: it grants its key, then finds the keys full.
TEST_F(KeyTimerTest, TheGrantThatReachesFiveShowsMaxKeysAndStops) {
  struct Case {
    int keys, boughtTo, total;
  };
  // With 4 keys the grant makes 5. With 3 raised to 8 during the countdown it still adds one, so
  // 9, while the icons stop at five.
  for (const Case& c : {Case{4, 4, 5}, Case{3, 8, 9}}) {
    store().SetInt(game::key::TotalKeys, c.keys);
    Timer& timer = OpenMenu();
    StepSeconds(30.0);
    store().SetInt(game::key::TotalKeys, c.boughtTo);
    StepSeconds(90.0);
    EXPECT_EQ(store().GetInt(game::key::TotalKeys), c.total) << c.keys << " keys";
    EXPECT_EQ(timer.mui->totals->mainTotalKeys->text(), std::to_string(c.total));
    EXPECT_EQ(IconsShown(*timer.mui), 5);
    EXPECT_EQ(Text(timer), Timer::kMaxKeysText);
    // Longer than a whole countdown, so one still running would have granted again.
    StepSeconds(150.0);
    EXPECT_EQ(store().GetInt(game::key::TotalKeys), c.total) << "the countdown has stopped";
    EXPECT_EQ(Text(timer), Timer::kMaxKeysText);
  }
}

TEST_F(KeyTimerTest, FullKeysStartNoCountdown) {
  for (int keys : {5, 7}) {
    store().SetInt(game::key::TotalKeys, keys);
    Timer& timer = OpenMenu();
    // A marker text shows that the label is left alone, without even Max Keys, when the menu opens
    // on full keys.
    timer.timerText->SetText("as the scene left it");
    StepSeconds(125.0);
    EXPECT_EQ(store().GetInt(game::key::TotalKeys), keys);
    EXPECT_EQ(Text(timer), "as the scene left it");
  }
}

// The device's clock moved while the menu counts: ahead past the refill moment grants the key at
// once and counts on from then; set back, the countdown starts again.
TEST_F(KeyTimerTest, AClockThatJumpsGivesTheNextRealCountdown) {
  struct Case {
    double jump;
    int keys;
  };
  // At 30 s there are 90 s left. Jumps of 150 s, 600 s and three hours all pass that, yet each
  // grants a single key; -600 s puts the clock before the start and grants none.
  for (const Case& c : {Case{150.0, 4}, Case{600.0, 4}, Case{3 * 3600.0, 4}, Case{-600.0, 3}}) {
    SCOPED_TRACE(c.jump);
    store().SetInt(game::key::TotalKeys, 3);
    Timer& timer = OpenMenu();
    StepSeconds(30.0);
    EXPECT_EQ(Text(timer), "Get Key in 1 : 30");
    clock().Advance(c.jump);
    StepSeconds(2.5);
    EXPECT_EQ(store().GetInt(game::key::TotalKeys), c.keys);
    EXPECT_EQ(timer.mui->totals->mainTotalKeys->text(), std::to_string(c.keys));
    EXPECT_EQ(IconsShown(*timer.mui), c.keys);
    EXPECT_EQ(Text(timer), "Get Key in 1 : 59");
    StepSeconds(119.0);
    EXPECT_EQ(store().GetInt(game::key::TotalKeys), c.keys + 1) << "two minutes on, the next";
  }
}

TEST_F(KeyTimerTest, EveryReturnToTheMenuStartsTheCountdownAgain) {
  store().SetInt(game::key::TotalKeys, 3);
  OpenMenu();
  StepSeconds(90.0);
  Timer& again = OpenMenu();
  StepSeconds(1.0);
  EXPECT_EQ(Text(again), "Get Key in 1 : 59");
  // 101 s after the return but 191 s after the first opening: a countdown carried over would have
  // granted by now. The next 20 s make 121.
  StepSeconds(100.0);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 3) << "time before the return does not count";
  StepSeconds(20.0);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 4);
}

}  // namespace
