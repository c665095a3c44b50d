// The lucky draw: its odds and bounds, a draw bought with coins or a video playing to its prize,
// the level and drone prizes, and the entry going once both draws are used.

#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/GarageCars.h"
#include "game/menu/GaragePickups.h"
#include "game/menu/GarageUpgrades.h"
#include "game/menu/LuckyDraw.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "support/GameFixture.h"

namespace {

using game::GameManager;
using game::GarageCars;
using game::MainUi;

// Opens the draw panel on a freshly loaded menu and plays draws whose random number the test
// chooses, so a prize is reached by a number that falls in its range.
class LuckyDrawTest : public testing_support::GameFixture {
 protected:
  // The menu at a new launch of the app (both draws free again), or later in the same launch.
  MainUi& OpenDraw(int coins = 1000, bool newLaunch = true) {
    // The session flags outlive a scene load, so a test that wants both draws free has them
    // cleared here, before the load builds a menu that reads them.
    if (newLaunch)
      GameManager::session.IsLuckyDrawCoins = GameManager::session.IsLuckyDrawAd = false;
    LoadScene(game::scene::Main);
    store().SetInt(game::key::TotalCoins, coins);
    Step();
    MainUi& ui = *engine::FindObjectOfType<MainUi>();
    // Called straight rather than through the dice button, which is hidden once both draws are
    // used; OpenDraw must still work then.
    ui.luckyDraw->LuckyDrawDiceClick();
    return ui;
  }
  // A draw paid with coins whose prize comes from r, played to its end.
  void Draw(float r) {
    random().Script({r});
    // A failed ASSERT leaves only this helper, not the test that called it. The number is scripted
    // first because the click starts the draw.
    ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::LuckyDrawByCoins));
    StepSeconds(4.0);
  }
  static bool Shown(const MainUi::ObjectRef& object) {
    return object && object->activeInHierarchy();
  }
  // Makes an empty object for garage members that the tests fill in themselves before a prize
  // writes to them.
  engine::GameObject* Stand(const std::string& name) { return engine::CreateObject(name); }
  static float CentreX(const MainUi::ObjectRef& object) {
    const SDL_FRect r = object->GetComponent<engine::RectTransform>()->Rect();
    return r.x + r.w / 2;
  }
};

TEST_F(LuckyDrawTest, TheOddsPickThePrizeByTheirInclusiveBounds) {
  struct Case {
    float r;
    int prize;
  };
  // Each range takes in its upper bound: 0.70 still gives prize 4 and 0.7001 gives 8, which runs
  // to 0.74. Above 0.96 the rest up to 1.0 is prize 6.
  for (const Case& c : {Case{0.0f, 4}, Case{0.70f, 4}, Case{0.7001f, 8}, Case{0.74f, 8},
                        Case{0.78f, 7}, Case{0.82f, 5}, Case{0.86f, 3}, Case{0.88f, 1},
                        Case{0.92f, 2}, Case{0.96f, 9}, Case{0.97f, 6}, Case{1.0f, 6}}) {
    EXPECT_EQ(game::LuckyDraw::PrizeFor(c.r), c.prize) << c.r;
  }
}

TEST_F(LuckyDrawTest, TwoHundredCoinsBuyADrawThatPlaysToItsMark) {
  MainUi& ui = OpenDraw(200);
  // 0.5 lies under 0.70 and gives prize 4, which sits at index 3 of the item arrays. The 200 coins
  // are exactly the price: 200 - 200 + 225 = 225.
  Draw(0.5f);
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 225) << "paid 200, won 225";
  EXPECT_EQ(ui.totals->MainTotalCoins->text(), "225");
  EXPECT_EQ(ui.totals->LuckyDrawTotalCoins->text(), "225");
  EXPECT_TRUE(GameManager::session.IsLuckyDrawCoins);
  EXPECT_TRUE(Shown(ui.luckyDraw->LuckyDrawIsAwarded[3]));
  EXPECT_TRUE(Shown(ui.luckyDraw->LuckyDrawTapToContinueBtn));
  // With the draw over, the highlight holder is hidden and the won item is back to its plain size
  // and colour.
  EXPECT_FALSE(Shown(ui.luckyDraw->LuckDrawHighLightedImagesHolder));
  EXPECT_EQ(ui.luckyDraw->LuckyDrawItems[3]->transform().localScale.x, 1.0f);
  EXPECT_EQ(ui.luckyDraw->LuckyDrawItems[3]->GetComponent<engine::Image>()->color,
            (engine::Rgba{255, 255, 255, 255}));
  ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::LuckyDrawTapToContinue));
  EXPECT_FALSE(Shown(ui.luckyDraw->LuckyDrawTapToContinueBtn));
  EXPECT_TRUE(Shown(ui.luckyDraw->LuckyDrawPanel));
  EXPECT_FALSE(Shown(ui.luckyDraw->LuckyDrawByCoinsBtn)) << "one coin draw per launch";
  EXPECT_TRUE(Shown(ui.luckyDraw->LuckyDrawByAdBtn));
}

// The tap to continue takes the draw buttons' place on the card: the draw left comes back
// only once it is tapped.
TEST_F(LuckyDrawTest, TheDrawLeftWaitsBehindTapToContinue) {
  for (const bool byVideo : {false, true}) {
    MainUi& ui = OpenDraw();
    random().Script({0.5f});
    if (byVideo) {
      ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::LukyDrawByAd));
      // A video draw starts only when the ad reports Finished; the coin draw starts on its click.
      ads().Resolve(engine::AdResult::Finished);
    } else {
      ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::LuckyDrawByCoins));
    }
    StepSeconds(4.0);
    EXPECT_TRUE(Shown(ui.luckyDraw->LuckyDrawTapToContinueBtn)) << byVideo;
    EXPECT_FALSE(Shown(ui.luckyDraw->LuckyDrawByCoinsBtn)) << byVideo;
    EXPECT_FALSE(Shown(ui.luckyDraw->LuckyDrawByAdBtn)) << byVideo;
    ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::LuckyDrawTapToContinue));
    // A coin draw (byVideo false) leaves the video button to come back, and a video draw leaves
    // the coin button.
    EXPECT_EQ(Shown(ui.luckyDraw->LuckyDrawByCoinsBtn), byVideo) << byVideo;
    EXPECT_EQ(Shown(ui.luckyDraw->LuckyDrawByAdBtn), !byVideo) << byVideo;
  }
}

TEST_F(LuckyDrawTest, TooFewCoinsOnlyRefuse) {
  MainUi& ui = OpenDraw(199);
  ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::LuckyDrawByCoins));
  EXPECT_TRUE(Shown(ui.rewards->NotEnoughCoinsPanel));
  EXPECT_EQ(ui.rewards->NotEnoughCoinsDesText->text(), "play more or watch video\nto get coins")
      << "the panel says why, even before any other refused purchase";
  EXPECT_EQ(ui.diamondStore->PurchaseAudioSource->clip, ui.diamondStore->NotBuyClip);
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 199);
  EXPECT_FALSE(GameManager::session.IsLuckyDrawCoins);
  EXPECT_TRUE(Shown(ui.luckyDraw->LuckyDrawByCoinsBtn));
}

TEST_F(LuckyDrawTest, ALevelPrizeStopsAtTheTopLevel) {
  // The stored number runs one ahead of the label: 10 reads Level 9 with the bar at 0.9, and 11 is
  // the top, Level 10. Going from 10 to 11 takes the upgrade button away. From 11 or INT_MAX the
  // draw leaves the stored number as it is, so nothing overflows. -1 and INT_MIN count as 2, the
  // lowest, and step up to 3, Level 2.
  struct Case {
    int before, after;
    bool buttonKept;
    const char* label;
    float fill;
  };
  // A stored level outside the track counts as its nearer end.
  for (const Case& c :
       {Case{9, 10, true, "Level 9", 0.9f}, Case{10, 11, false, "Level 10", 1.0f},
        Case{11, 11, true, "Level 10", 1.0f}, Case{INT_MAX, INT_MAX, true, "Level 10", 1.0f},
        Case{-1, 3, true, "Level 2", 0.2f}, Case{INT_MIN, 3, true, "Level 2", 0.2f}}) {
    MainUi& ui = OpenDraw();
    store().SetInt(game::key::CurrentMagnetPickupUpgrade, c.before);
    ui.pickups->MagnetPickupUpgradeBtn = Stand("MagnetButton");
    ui.pickups->MagnetPickupUpgradeBtnText =
        Stand("MagnetPrice")->AddComponent<engine::Text>("", 10);
    ui.pickups->MagnetPickupLevelFillImage = Stand("MagnetFill")->AddComponent<engine::Image>();
    ui.pickups->MagnetPickupUpgradeLevelText =
        Stand("MagnetLevel")->AddComponent<engine::Text>("", 10);
    // 0.84 lies between 0.82 and 0.86, the range of prize 3, the magnet upgrade.
    Draw(0.84f);
    EXPECT_EQ(store().GetInt(game::key::CurrentMagnetPickupUpgrade), c.after) << c.before;
    EXPECT_EQ(ui.pickups->MagnetPickupUpgradeBtn->activeSelf(), c.buttonKept) << c.before;
    EXPECT_EQ(ui.pickups->MagnetPickupUpgradeLevelText->text(), c.label) << c.before;
    EXPECT_NEAR(ui.pickups->MagnetPickupLevelFillImage->fillAmount, c.fill, 1e-5f) << c.before;
    if (c.before == 9) {
      EXPECT_EQ(ui.pickups->MagnetPickupUpgradeBtnText->text(), "1800");
    }
  }
}

TEST_F(LuckyDrawTest, TheDronePrizeMakesDroneOneCurrentAndTheSideGunsShowOnTheCar) {
  OpenDraw();
  // Another drone is owned and in use first, so the test shows that the prize switches the current
  // drone and does not merely fill an empty setting.
  store().SetString("DroneNumber3Upgraded", "Yes");
  store().SetInt(game::key::CurrentDrone, 3);
  Draw(0.95f);
  EXPECT_EQ(store().GetString(game::key::DroneNumber1Upgraded), "Yes");
  EXPECT_EQ(store().GetInt(game::key::CurrentDrone), 1);

  // The first coin draw is spent, so the menu is opened as a new launch to allow a second.
  MainUi& again = OpenDraw();
  // Car numbers start at 1 and the array at 0, so for car 2 it is index 1 that must be switched
  // on.
  store().SetInt(game::key::CurrentCar, 2);
  for (int car = 0; car < GarageCars::kCarCount; ++car) {
    again.upgrades->SidePistolsObj[size_t(car)] = Stand("Pistols" + std::to_string(car));
    again.upgrades->SidePistolsObj[size_t(car)]->SetActive(false);
  }
  again.upgrades->SideWeaponLevelFillImage = Stand("SideFill")->AddComponent<engine::Image>();
  again.upgrades->SideWeaponLevelFillImage->fillAmount = 0.0f;
  // 0.99 is above 0.96, in the range of prize 6, the side weapons.
  Draw(0.99f);
  EXPECT_EQ(store().GetString(game::key::IsSideWeaponUpgraded), "Yes");
  EXPECT_TRUE(again.upgrades->SidePistolsObj[1]->activeSelf());
  EXPECT_FALSE(again.upgrades->SidePistolsObj[0]->activeSelf());
  EXPECT_EQ(again.upgrades->SideWeaponLevelFillImage->fillAmount, 1.0f);
}

TEST_F(LuckyDrawTest, AVideoDrawOnceFinishedAndTheDiceGoneAfterBoth) {
  MainUi& ui = OpenDraw();
  ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::LukyDrawByAd));
  ads().Resolve(engine::AdResult::Failed);
  EXPECT_TRUE(Shown(ui.rewards->RewardedByAdOrNotPanel));
  EXPECT_EQ(ui.rewards->RewardedByAdOrNotText->text(), "video is not\navailable");
  EXPECT_FALSE(GameManager::session.IsLuckyDrawAd);
  // The message panel closes by itself within this time.
  StepSeconds(3.1);
  EXPECT_FALSE(Shown(ui.rewards->RewardedByAdOrNotPanel));

  ui.luckyDraw->LuckyDrawByAd();
  // Scripting after the request but before Finished is early enough, because the number is drawn
  // only once the video has ended.
  random().Script({0.1f});
  ads().Resolve(engine::AdResult::Finished);
  StepSeconds(4.0);
  EXPECT_TRUE(GameManager::session.IsLuckyDrawAd);
  EXPECT_FALSE(Shown(ui.luckyDraw->LuckyDrawByAdBtn));
  EXPECT_TRUE(ui.luckyDraw->DiceBtn->activeSelf());
  EXPECT_EQ(CentreX(ui.GarageBtn), 325.0f) << "beside LUCKY DRAW while a draw is left";
  // The draw buttons stay hidden until this tap, so without it the click inside Draw would fail.
  ui.luckyDraw->LuckyDrawTapToContinue();
  Draw(0.1f);
  EXPECT_FALSE(ui.luckyDraw->DiceBtn->activeSelf()) << "both draws used";
  EXPECT_EQ(CentreX(ui.GarageBtn), 540.0f) << "GARAGE takes the middle of its row";

  // The next menu load keeps both spent for this launch.
  MainUi& later = OpenDraw(1000, false);
  EXPECT_FALSE(later.luckyDraw->DiceBtn->activeSelf());
  EXPECT_FALSE(later.luckyDraw->LuckyDrawByCoinsBtn->activeSelf());
  EXPECT_EQ(CentreX(later.GarageBtn), 540.0f);
}

}  // namespace
