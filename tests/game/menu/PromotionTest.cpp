/*
 * Checks when the main menu puts a promotion in front of the player: after a refresh panel of
 * about two seconds, at the first menu load of a launch, until the player follows it. Two kinds of
 * memory decide each case. The settings store outlives a launch and records a followed promotion,
 * while the flags in GameManager last for one launch and are cleared by Relaunch. Tests therefore
 * prepare the store, open the menu, step time past the wait, and then relaunch or just reload the
 * scene to tell the two apart.
 */
#include <gtest/gtest.h>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/StorePage.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/HandleAds.h"
#include "game/menu/MainUi.h"
#include "support/GameFixture.h"

namespace {

using game::GameManager;
using game::HandleAds;

class PromotionTest : public testing_support::GameFixture {
 protected:
  // The frame is stepped before the lookup so that the menu has started. The reference belongs to
  // the scene just loaded, so a test that opens the menu again must use the new one.
  HandleAds& OpenMenu() {
    LoadScene(game::scene::Main);
    Step();
    return *engine::FindObjectOfType<HandleAds>();
  }
  // What a new launch of the app starts from; the store stays.
  void Relaunch() { GameManager::ResetFlags(); }
  // Asks for activeInHierarchy, so a panel below a hidden parent counts as hidden, and so does an
  // empty reference.
  static bool Shown(const HandleAds::ObjectRef& object) {
    return object && object->activeInHierarchy();
  }
};

TEST_F(PromotionTest, AtTheFirstLoadTheRefreshPanelLeadsToThePromotionOverTheWelcome) {
  store().SetString(game::key::IsMainTutorial, "No");
  HandleAds& ads = OpenMenu();
  EXPECT_EQ(store().GetString("Ad1Shown"), "No");
  EXPECT_TRUE(Shown(ads.RefreshPanel));
  EXPECT_FALSE(GameManager::session.IsGameStart);
  // 1.9 s and then 0.2 s more put the checks on either side of the two-second wait without
  // depending on the exact frame.
  StepSeconds(1.9);
  EXPECT_TRUE(Shown(ads.RefreshPanel));
  StepSeconds(0.2);
  EXPECT_FALSE(Shown(ads.RefreshPanel));
  EXPECT_TRUE(Shown(ads.AdsToShowList[0]));
  // The menu's own welcome back came on the first frame, under the promotion.
  EXPECT_TRUE(Shown(ads.InstructionsPanel));

  // Not now: offered again at the next launch.
  ads.CloseAd("Tamberlyn");
  EXPECT_FALSE(Shown(ads.AdsToShowList[0]));
  Relaunch();
  HandleAds& again = OpenMenu();
  StepSeconds(2.1);
  EXPECT_TRUE(Shown(again.AdsToShowList[0]));
}

TEST_F(PromotionTest, ThePromotionWaitsForAVideoStillPlaying) {
  HandleAds& promotion = OpenMenu();
  ASSERT_TRUE(engine::EventSystem::current()->Click("MainEarnCoins"));
  ASSERT_TRUE(engine::EventSystem::current()->Click("EarnCoinsVideo"));
  // Well past the two seconds, with the video still unresolved: the wait alone must not bring the
  // promotion up.
  StepSeconds(3.0);
  EXPECT_FALSE(Shown(promotion.RefreshPanel));
  EXPECT_FALSE(Shown(promotion.AdsToShowList[0])) << "not over the video";
  ads().Resolve(engine::AdResult::Finished);
  Step();
  EXPECT_TRUE(Shown(promotion.AdsToShowList[0]));
}

TEST_F(PromotionTest, AFollowedPromotionIsNeverShownAgain) {
  HandleAds& ads = OpenMenu();
  StepSeconds(2.1);
  ads.LetsGo();
  ads.Tamberlyn();
  EXPECT_EQ(store().GetString("Ad1Shown"), "Yes");
  EXPECT_FALSE(Shown(ads.AdsToShowList[0]));
  EXPECT_EQ(engine::StorePage::LastOpened(), game::GameConfig::Current().siblingPage);
  EXPECT_TRUE(ads.ii.empty());

  Relaunch();
  HandleAds& again = OpenMenu();
  again.InstructionsPanel->SetActive(false);  // the menu's welcome back, confirmed
  // Hiding the panel and setting the flag first means that the panel seen below was opened again
  // after the wait, not left over from the first frame.
  GameManager::session.WelcomeBack = true;
  StepSeconds(2.1);
  EXPECT_FALSE(Shown(again.AdsToShowList[0]));
  EXPECT_TRUE(Shown(again.InstructionsPanel)) << "the welcome rule applies after the refresh";
  EXPECT_EQ(again.InstructionsDesText->text(), game::HandleAds::kWelcomeBackMessage);
}

TEST_F(PromotionTest, ReturningFromARunShowsNeitherRefreshNorPromotion) {
  store().SetString(game::key::IsMainTutorial, "No");
  OpenMenu();
  StepSeconds(2.1);
  // There is no Relaunch before this load, so the launch's flags still stand, as they do when the
  // player comes back from a run.
  LoadScene(game::scene::Main);
  Step();
  HandleAds& back = *engine::FindObjectOfType<HandleAds>();
  EXPECT_FALSE(Shown(back.RefreshPanel));
  StepSeconds(2.1);
  EXPECT_FALSE(Shown(back.AdsToShowList[0]));
  EXPECT_FALSE(Shown(back.InstructionsPanel)) << "the welcome back came once per launch";
}

}  // namespace
