#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/core/Names.h"
#include "game/menu/MainUi.h"
#include "game/run/PlayUi.h"
#include "game/scenes/EffectTemplates.h"
#include "support/GameFixture.h"

// The whole game by keys alone, as a player without a mouse goes through it: what the keys
// reach is only what has the focus, and the store shows what was played and bought.

namespace {

using game::MainUi;
using game::PlayUi;

class KeyboardTourTest : public testing_support::GameFixture {
 protected:
  KeyboardTourTest() {
    if (!engine().templates().Has(game::EffectTemplates::kCountdownSfx)) {
      game::EffectTemplates::Register(engine().templates());
    }
  }
  engine::EventSystem& Events() { return *engine::EventSystem::current(); }
  // Plays frames until the condition holds, for at most the given seconds of real time.
  bool WaitFor(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < int(seconds * 60) && !done(); ++i) Step();
    return done();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
  }
  PlayUi* Run() { return engine::FindObjectOfType<PlayUi>(); }
  // A run that ends by itself: one hit takes the armour. Then the continue offer runs out,
  // Return skips the count, and the results open on AGAIN.
  void PlayARunToItsResults() {
    ASSERT_TRUE(WaitFor([&] { return Run() && Shown(Run()->GameOverPanel); }, 90.0));
    ASSERT_TRUE(Shown(Run()->GameOverAdpanel));
    EXPECT_EQ(Focused(), "GameOverCoinBtn") << "the continue offer opens on its first offer";
    ASSERT_TRUE(WaitFor([&] { return Shown(Run()->GameOverPanelInner); }, 6.0));
    Tap("Return");  // skips the count
    ASSERT_TRUE(WaitFor([&] { return Shown(Run()->GameOverRestartBtn); }, 5.0));
    EXPECT_EQ(Focused(), "Restart") << "the results open on AGAIN";
  }
};

TEST_F(KeyboardTourTest, MenuRunResultsAgainHomeGarageDroneSettingsByKeysAlone) {
  store().SetString("IsMainTutorial", "No");
  store().SetString("IsPlayTutorial", "No");
  store().SetString("Ad1Shown", "Yes");
  store().SetInt("CurrentCar", 1);
  store().SetInt("PlayerMaxArmor", 1);
  store().SetInt("TotalCoins", 1000);
  LoadScene(game::scene::Main);
  StepSeconds(2.2);
  ASSERT_EQ(Focused(), game::menu::LetsGo);
  Tap("Return");
  ASSERT_EQ(Focused(), game::menu::OnPlayPressed);
  Tap("Return");
  ASSERT_EQ(engine().scenes().activeScene(), game::scene::Play);

  PlayARunToItsResults();
  Tap("Return");  // AGAIN: one more run for a key
  ASSERT_EQ(engine().scenes().activeScene(), game::scene::Play);
  PlayARunToItsResults();
  Tap("Left");
  ASSERT_EQ(Focused(), "Home");
  Tap("Return");
  ASSERT_EQ(engine().scenes().activeScene(), game::scene::Main);
  EXPECT_EQ(store().GetInt("TotalKeys"), 3) << "two runs, two keys";
  EXPECT_GT(store().GetInt("HighScore"), 0);

  // Down to the garage, over to its drones tab, down to the first drone's buy button.
  for (const char* key : {"Down", "Down"}) Tap(key);
  ASSERT_EQ(Focused(), game::menu::OnUpgradeCarPressed);
  Tap("Return");
  // The car on show is the one driven: nothing to buy or select, so the garage opens on home.
  ASSERT_EQ(Focused(), game::menu::DoneUpgrade);
  for (const char* key : {"Down", "Right", "Return"}) Tap(key);
  // The tab now chosen takes no press: the focus moves to its neighbour.
  ASSERT_EQ(Focused(), game::menu::OnUpgradePickupClick);
  for (const char* key : {"Down", "Down"}) Tap(key);
  ASSERT_EQ(Focused(), game::menu::PurchaseOrSelectDrone);
  const int coins = store().GetInt("TotalCoins");
  Tap("Return");
  EXPECT_EQ(store().GetString("DroneNumber1Upgraded"), "Yes");
  EXPECT_EQ(store().GetInt("CurrentDrone"), 1);
  EXPECT_EQ(store().GetInt("TotalCoins"), coins - store().GetInt("Drone1UpgradeAmount"));
  Tap("Escape");
  ASSERT_EQ(Focused(), game::menu::OnPlayPressed) << "back on the menu";

  // Shift+Tab walks back to the settings button; Escape closes the settings again.
  Events().KeyDown("Left Shift");
  for (int i = 0; i < 3; ++i) Tap("Tab");
  Events().KeyUp("Left Shift");
  ASSERT_EQ(Focused(), game::menu::OnSettingsPressed);
  Tap("Return");
  MainUi& menu = *engine::FindObjectOfType<MainUi>();
  ASSERT_TRUE(Shown(menu.SettingsPanel));
  Tap("Escape");
  EXPECT_FALSE(Shown(menu.SettingsPanel));
  EXPECT_TRUE(Shown(menu.MainPanel));
}

}  // namespace
