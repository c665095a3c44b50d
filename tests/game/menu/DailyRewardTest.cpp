// Daily rewards over days: when one is due, the five-day cycle, the badge and the confirmation, and
// dates that cannot be read or lie in the future.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/DailyRewardHandler.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "support/GameFixture.h"

namespace {

using game::DailyRewardHandler;
using namespace std::chrono_literals;

// Seconds, the unit that clock().Advance and StepSeconds take.
constexpr double kDay = 24 * 3600.0;
// The fixture's clock starts at "2026/12/23 12:00:00".
constexpr const char* kLaunch = "2026/12/23 12:00:00";
// Exactly 24 hours before kLaunch, so a store that holds it as PlayDate has a reward due as soon
// as the menu opens.
constexpr const char* kDayBeforeLaunch = "2026/12/22 12:00:00";

class DailyRewardTest : public testing_support::GameFixture {
 protected:
  // Loads the scene afresh, so the store must be seeded before the call. The handler it returns
  // belongs to this load; tests that open the menu again go on with the new one.
  DailyRewardHandler& OpenMenu() {
    LoadScene(game::scene::Main);
    Step();
    return *engine::FindObjectOfType<DailyRewardHandler>();
  }
  // The player opens the panel from the main panel.
  DailyRewardHandler& OpenPanel() {
    DailyRewardHandler& handler = OpenMenu();
    // EXPECT rather than ASSERT, because a fatal gtest assertion can stand only in a function that
    // returns void, and this one returns the handler.
    EXPECT_TRUE(Events().Click(game::menu::OnDailyCoinsReward));
    EXPECT_TRUE(Shown(handler.DailyRewardPanel));
    EXPECT_FALSE(Shown(handler.MainPanel));
    return handler;
  }
  engine::EventSystem& Events() { return *engine::EventSystem::current(); }
  // Goes by the whole chain of parents: an object that is active itself but lies under a hidden
  // panel counts as not shown. An empty reference counts as not shown too.
  static bool Shown(const DailyRewardHandler::ObjectRef& object) {
    return object && object->activeInHierarchy();
  }
  // Gives the day, 1 to 5, of the one marker shown, 0 for none and -1 for several. With Day1 and
  // Day3 shown, the first sets 1 and the second turns it into -1, which is not zero either, so a
  // further marker leaves it at -1.
  static int ShownMarker(DailyRewardHandler& handler) {
    const DailyRewardHandler::ObjectRef markers[] = {handler.Day1, handler.Day2, handler.Day3,
                                                     handler.Day4, handler.Day5};
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
      if (Shown(markers[i])) shown = shown ? -1 : i + 1;  // -1: more than one
    }
    return shown;
  }
};

TEST_F(DailyRewardTest, FirstLaunchCountsADayFromNow) {
  DailyRewardHandler& handler = OpenPanel();
  // With no date stored, opening the menu writes the current time as the start of the wait instead
  // of granting a reward at once.
  EXPECT_EQ(store().GetString(game::key::PlayDate), kLaunch);
  EXPECT_EQ(store().GetInt(game::key::Day), 1);
  EXPECT_EQ(ShownMarker(handler), 1);
  EXPECT_FALSE(Shown(handler.CollectDailyRewardObj));
  StepSeconds(1.0);
  EXPECT_EQ(handler.RewardInNext->text(), "time left 23 : 59 : 59");
  // Together 60 seconds have gone: 86400 - 60 = 86340, which is 23 hours, 59 minutes and 0
  // seconds. The fields are not padded, so the last one reads "0".
  StepSeconds(59.0);
  EXPECT_EQ(handler.RewardInNext->text(), "time left 23 : 59 : 0") << "never 60 seconds";
  ASSERT_TRUE(Events().Click(game::menu::BackToMain));
  EXPECT_TRUE(Shown(handler.MainPanel));
  EXPECT_FALSE(Shown(handler.DailyRewardPanel));
}

TEST_F(DailyRewardTest, DueADayAfterTheLastCollectionAlsoWithThePanelOpen) {
  store().SetString(game::key::PlayDate, kDayBeforeLaunch);
  DailyRewardHandler& handler = OpenPanel();
  ASSERT_TRUE(Shown(handler.CollectDailyRewardObj));
  EXPECT_EQ(handler.RewardInNext->text(), DailyRewardHandler::kDueText);
  ASSERT_TRUE(Events().Click(game::menu::CollectDailyReward));
  EXPECT_FALSE(Shown(handler.CollectDailyRewardObj));

  // The menu is loaded again after an hour, so the wait seen here has to come from the date that
  // the collection stored, not from anything the first handler kept.
  clock().Advance(3600.0);
  DailyRewardHandler& later = OpenPanel();
  EXPECT_FALSE(Shown(later.CollectDailyRewardObj)) << "one hour is not a day";
  // With the hour already gone this makes 86398 seconds, two short of a day. The first step leaves
  // "0 : 0 : 1", the second brings the reward due while the panel stays open.
  clock().Advance(kDay - 3600.0 - 2.0);
  StepSeconds(1.0);
  EXPECT_FALSE(Shown(later.CollectDailyRewardObj));
  EXPECT_EQ(later.RewardInNext->text(), "time left 0 : 0 : 1");
  StepSeconds(1.0);
  EXPECT_TRUE(Shown(later.CollectDailyRewardObj));
  EXPECT_EQ(later.RewardInNext->text(), DailyRewardHandler::kDueText);
}

// The menu's gift wears a badge while a reward waits: from the menu's load until it is
// collected, and again once the next one is due.
TEST_F(DailyRewardTest, TheGiftWearsABadgeWhileARewardIsDue) {
  store().SetString(game::key::PlayDate, kDayBeforeLaunch);
  DailyRewardHandler& handler = OpenMenu();
  ASSERT_TRUE(handler.GiftBadge);
  EXPECT_TRUE(Shown(handler.GiftBadge)) << "due as the menu opens";
  ASSERT_TRUE(Events().Click(game::menu::OnDailyCoinsReward));
  ASSERT_TRUE(Events().Click(game::menu::CollectDailyReward));
  // Asks for the badge's own flag: the reward panel is open and the main panel hidden, and Shown
  // would answer for the parents as well.
  EXPECT_FALSE(handler.GiftBadge->activeSelf());
  clock().Advance(kDay);
  StepSeconds(2.0);
  EXPECT_TRUE(handler.GiftBadge->activeSelf());
}

TEST_F(DailyRewardTest, FiveDayCycleGrowsThenStaysAtTheFifth) {
  // The stored day before a collection, what that collection pays, and the day stored after it.
  struct Row {
    int day, coins, next;
  };
  store().SetString(game::key::PlayDate, kDayBeforeLaunch);
  // A known start for the running total, which goes 200, 600, 1200, 2000, 4000, 6000.
  store().SetInt(game::key::TotalCoins, 0);
  DailyRewardHandler& handler = OpenPanel();
  int total = 0;
  // Day 5 comes twice: the first row shows that its collection does not lead on to a sixth day or
  // back to the first, the second that it pays 2000 again.
  for (const Row& row : {Row{1, 200, 2}, Row{2, 400, 3}, Row{3, 600, 4}, Row{4, 800, 5},
                         Row{5, 2000, 5}, Row{5, 2000, 5}}) {
    ASSERT_EQ(store().GetInt(game::key::Day), row.day);
    ASSERT_TRUE(Events().Click(game::menu::CollectDailyReward)) << "day " << row.day;
    total += row.coins;
    EXPECT_EQ(store().GetInt(game::key::TotalCoins), total) << "day " << row.day;
    EXPECT_EQ(store().GetInt(game::key::Day), row.next);
    EXPECT_EQ(ShownMarker(handler), row.next);
    EXPECT_EQ(handler.CoinsRewardedText->text(), std::to_string(row.coins) + " Coins Rewarded");
    // Makes the next reward due for the following row. The panel is not reopened, so one handler
    // goes through the whole cycle.
    clock().Advance(kDay);
    StepSeconds(1.0);
  }
}

// The tiles tick off the days of the cycle already collected, and while none is due the collect
// button's place tells what the next reward pays (once the confirmation has gone).
TEST_F(DailyRewardTest, TheTilesTickOffCollectedDaysAndTheNextRewardIsNamedWhileWaiting) {
  struct Row {
    int day;           // stored as the menu opens, waiting
    int ticked;        // tiles ticked: days 1 to this
    const char* next;  // what the collect button's place says, "" for nothing shown
  };
  // A tile is ticked when its day lies before the stored one: day 3 ticks tiles 1 and 2 and names
  // the 600 coins of day 3 itself. Day 6 lies after all five tiles, yet ticks none, since a day
  // outside the cycle counts as no progress.
  for (const Row& row : {Row{1, 0, "Up next: 200 coins"}, Row{3, 2, "Up next: 600 coins"},
                         Row{5, 4, "Up next: 2000 coins"}, Row{0, 0, ""}, Row{6, 0, ""}}) {
    SCOPED_TRACE("day " + std::to_string(row.day));
    // The clock has hardly moved from this time, so nothing is due and the collect button leaves
    // its place to the next reward. It is written anew for each row, together with the day.
    store().SetString(game::key::PlayDate, kLaunch);
    store().SetInt(game::key::Day, row.day);
    DailyRewardHandler& handler = OpenPanel();
    for (int tile = 1; tile <= DailyRewardHandler::kDays; ++tile) {
      EXPECT_EQ(Shown(handler.Collected[size_t(tile - 1)]), tile <= row.ticked) << tile;
    }
    EXPECT_EQ(Shown(handler.NextRewardObj), *row.next != '\0');
    if (*row.next) {
      EXPECT_EQ(handler.NextRewardText->text(), row.next);
    }
  }

  // From here a reward is due, and three things take turns in one place: the collect button, the
  // confirmation after the click, then the name of the next reward.
  store().SetString(game::key::PlayDate, kDayBeforeLaunch);
  store().SetInt(game::key::Day, 2);
  DailyRewardHandler& handler = OpenPanel();
  EXPECT_FALSE(Shown(handler.NextRewardObj)) << "the collect button stands there";
  ASSERT_TRUE(Events().Click(game::menu::CollectDailyReward));
  EXPECT_TRUE(Shown(handler.Collected[1])) << "day 2 collected";
  EXPECT_FALSE(Shown(handler.Collected[2]));
  EXPECT_FALSE(Shown(handler.NextRewardObj)) << "the confirmation stands there";
  // Just past the two seconds of the confirmation. The day moved from 2 to 3 with the collection,
  // so the line names 600 coins.
  StepSeconds(2.1);
  EXPECT_TRUE(Shown(handler.NextRewardObj));
  EXPECT_EQ(handler.NextRewardText->text(), "Up next: 600 coins");
  clock().Advance(kDay);
  StepSeconds(1.0);
  EXPECT_TRUE(Shown(handler.CollectDailyRewardObj));
  EXPECT_FALSE(Shown(handler.NextRewardObj)) << "due again";
}

TEST_F(DailyRewardTest, ConfirmationForTwoSecondsAndEveryCoinLabelUpdated) {
  store().SetString(game::key::PlayDate, kDayBeforeLaunch);
  store().SetInt(game::key::TotalCoins, 50);
  LoadScene(game::scene::Main);
  // Coin labels of panels built after the reward's own.
  auto* menu = engine::FindObjectOfType<game::MainUi>(true);
  // These two labels are hung on the totals by hand, after the load that creates the menu and
  // before the click, so that the collection has them to write to.
  menu->totals->UpgradeTotalCoins =
      engine::CreateObject("UpgradeTotalCoins")->AddComponent<engine::Text>();
  menu->totals->LuckyDrawTotalCoins =
      engine::CreateObject("LuckyDrawTotalCoins")->AddComponent<engine::Text>();
  Step();
  DailyRewardHandler& handler = *engine::FindObjectOfType<DailyRewardHandler>();
  ASSERT_TRUE(Events().Click(game::menu::OnDailyCoinsReward));
  ASSERT_TRUE(Events().Click(game::menu::CollectDailyReward));
  EXPECT_TRUE(Shown(handler.CoinsRewardedPanel));
  // 50 stored plus 200 for day 1, the day that a store without one starts on.
  for (const auto& label : {menu->totals->MainTotalCoins, menu->totals->UpgradeTotalCoins,
                            menu->totals->LuckyDrawTotalCoins}) {
    EXPECT_EQ(label->text(), "250");
  }
  // 1.9 and then 2.1 seconds, a tenth on either side of the two, so the check does not hang on the
  // exact frame at which the panel closes.
  StepSeconds(1.9);
  EXPECT_TRUE(Shown(handler.CoinsRewardedPanel));
  StepSeconds(0.2);
  EXPECT_FALSE(Shown(handler.CoinsRewardedPanel));
}

TEST_F(DailyRewardTest, DayOutsideTheCyclePaysNothingButRestartsTheWait) {
  for (int day : {0, 6, -3}) {
    // Needed on each pass, because the collection of the pass before has moved PlayDate to its own
    // time and nothing would be due.
    store().SetString(game::key::PlayDate, kDayBeforeLaunch);
    store().SetInt(game::key::Day, day);
    store().SetInt(game::key::TotalCoins, 70);
    DailyRewardHandler& handler = OpenPanel();
    EXPECT_EQ(ShownMarker(handler), 0) << "day " << day;
    ASSERT_TRUE(Events().Click(game::menu::CollectDailyReward));
    EXPECT_EQ(store().GetInt(game::key::TotalCoins), 70) << "day " << day;
    // The day is left as stored, not brought back to 1, so a later collection would again pay
    // nothing.
    EXPECT_EQ(store().GetInt(game::key::Day), day);
    EXPECT_EQ(handler.CoinsRewardedText->text(), "");
    EXPECT_FALSE(Shown(handler.CollectDailyRewardObj));
    StepSeconds(1.0);
    EXPECT_EQ(handler.RewardInNext->text(), "time left 23 : 59 : 59");
  }
}

// Text that is not exactly a date with every field in range, as an edited store may hold.
TEST_F(DailyRewardTest, UnreadableDateWaitsADayFromNowAndKeepsTheRest) {
  // Each text breaks one way of reading loosely: no date at all, a year of five digits, a month
  // that would become 1 if cut to eight bits (257 - 256), a sign and a space that a plain number
  // scan would accept, 29 February in a year that is no leap year, and dashes for slashes.
  for (const char* text : {"last tuesday", "70000/01/01 00:00:00", "2024/257/05 00:00:00",
                           "2026/+1/ 2 10:00:00", "2025/02/29 10:00:00", "2026-12-01 10:00:00"}) {
    store().SetString(game::key::PlayDate, text);
    store().SetInt(game::key::Day, 3);
    store().SetInt(game::key::TotalCoins, 555);
    // Taken before the menu opens, as that is when the bad date is replaced. kLaunch would fit
    // only the first pass, since the StepSeconds below moves the clock on each time.
    const std::string now = engine::Clock::Format(clock().Now());
    DailyRewardHandler& handler = OpenPanel();
    EXPECT_EQ(store().GetString(game::key::PlayDate), now) << text;
    EXPECT_EQ(store().GetInt(game::key::Day), 3);
    EXPECT_EQ(store().GetInt(game::key::TotalCoins), 555);
    EXPECT_FALSE(Shown(handler.CollectDailyRewardObj)) << text;
    StepSeconds(1.0);
    EXPECT_EQ(handler.RewardInNext->text(), "time left 23 : 59 : 59") << text;
  }
}

// A clock set back: the reward waits until the stored time has passed by a day.
TEST_F(DailyRewardTest, DateInTheFutureWaitsUntilItHasPassedByADay) {
  // 24 hours ahead of the clock. The day of waiting is counted from this date, so 24 + 24 = 48
  // hours remain, and after one second 47 : 59 : 59.
  store().SetString(game::key::PlayDate, "2026/12/24 12:00:00");
  DailyRewardHandler& handler = OpenPanel();
  StepSeconds(1.0);
  EXPECT_FALSE(Shown(handler.CollectDailyRewardObj));
  EXPECT_EQ(handler.RewardInNext->text(), "time left 47 : 59 : 59") << "two days to wait";
  StepSeconds(1.0);
  EXPECT_EQ(handler.RewardInNext->text(), "time left 47 : 59 : 58") << "and counting";
  // This comes to 25 hours and 3 seconds since the start, an hour past the stored date with some
  // 23 still to wait. The next advance makes 49 hours, beyond the 48 needed.
  clock().Advance(kDay + 3600.0);
  StepSeconds(1.0);
  EXPECT_FALSE(Shown(handler.CollectDailyRewardObj)) << "only an hour past the stored time";
  clock().Advance(kDay);
  StepSeconds(1.0);
  EXPECT_TRUE(Shown(handler.CollectDailyRewardObj));
}

}  // namespace
