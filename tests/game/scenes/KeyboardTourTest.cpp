/*
 * Replays a scripted table of key steps through menu, run and garage, then checks the store for
 * what the run earned and the garage sold. A step waits for its focus before its key goes in, so a
 * key never lands on the wrong control. A second test reaches the results by hand and cuts their
 * count short.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/FindObjectOfType.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunResults.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuSettings.h"
#include "game/scenes/EffectTemplates.h"
#include "support/GameFixture.h"
#include "support/KeyTour.h"

// The whole game by keys alone: what the keys reach is only what has the focus, and the store
// shows what was played and bought.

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
  // Plays frames until the condition holds, for at most the given frames.
  bool WaitFor(const std::function<bool()>& done, int frames) {
    // The condition is tested before each frame, so one that already holds costs none, and once
    // more after the last.
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }
  // The type of the second argument picks the overload: 6.0 waits up to six seconds, or 360
  // frames, while a plain 6 would wait six frames.
  bool WaitFor(const std::function<bool()>& done, double seconds) {
    return WaitFor(done, int(seconds * 60));
  }
  static bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
  }
  // Looked up afresh on each call, as a new run brings a new object; null while there is none.
  PlayUi* Run() { return engine::FindObjectOfType<PlayUi>(); }
  void Press(const testing_support::KeyTourStep& step) {
    using Action = testing_support::KeyTourStep::Action;
    // A step can hold a key down, let it go, or do both before the same frame.
    if (step.action != Action::kUp) Events().KeyDown(step.key);
    if (step.action != Action::kDown) Events().KeyUp(step.key);
    Step();
  }
  void StartTour() {
    for (const auto& setting : testing_support::kKeyTourStore) {
      // Values are kept as text in the table; those typed "int" are parsed, the others stored as
      // they are.
      if (std::string(setting.type) == "int") {
        store().SetInt(setting.key, std::stoi(setting.value));
      } else {
        store().SetString(setting.key, setting.value);
      }
    }
    LoadScene(game::scene::Main);
  }
};

TEST_F(KeyboardTourTest, MenuRunResultsAgainHomeGarageDroneSettingsByKeysAlone) {
  StartTour();
  int coinsBeforeBuy = 0;
  for (const auto& step : testing_support::kKeyTour) {
    if (step.focus) {
      ASSERT_TRUE(WaitFor([&] { return Focused() == step.focus; }, step.frames()))
          << "waiting for " << step.focus << ", the focus is on " << Focused();
    } else {
      // A condition that never holds turns the wait into a plain delay of the step's full length.
      WaitFor([] { return false; }, step.frames());
    }
    // Read once the buy button has the focus but before its key is pressed, so the coins earned
    // earlier are in the figure and the price alone makes the difference at the end.
    if (step.focus && std::string(step.focus) == game::menu::PurchaseOrSelectDrone) {
      coinsBeforeBuy = store().GetInt(game::key::TotalCoins);
    }
    if (step.key) Press(step);
  }
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 3) << "two runs, two keys";
  EXPECT_GT(store().GetInt(game::key::HighScore), 0);
  EXPECT_EQ(store().GetString(game::key::DroneNumber1Upgraded), "Yes");
  EXPECT_EQ(store().GetInt(game::key::CurrentDrone), 1);
  EXPECT_EQ(store().GetInt(game::key::TotalCoins),
            coinsBeforeBuy - store().GetInt("Drone1UpgradeAmount"));
  MainUi& menu = *engine::FindObjectOfType<MainUi>();
  EXPECT_FALSE(Shown(menu.settings->SettingsPanel));
  EXPECT_TRUE(Shown(menu.MainPanel));
}

// Return on the results skips the count; they open on AGAIN.
TEST_F(KeyboardTourTest, ReturnSkipsTheResultsCount) {
  StartTour();
  StepSeconds(3.0);
  Tap("Return");  // the welcome
  Tap("Return");  // PLAY
  // Run() is tested first because there is no run until the play scene is up. Nobody steers, so
  // the run ends by itself within the 90 seconds.
  ASSERT_TRUE(WaitFor([&] { return Run() && Shown(Run()->GameOverPanel); }, 90.0));
  ASSERT_TRUE(WaitFor([&] { return Shown(Run()->results->GameOverPanelInner); }, 6.0));
  Tap("Return");
  ASSERT_TRUE(WaitFor([&] { return Shown(Run()->results->GameOverRestartBtn); }, 5.0));
  EXPECT_EQ(Focused(), game::play::Restart);
}

}  // namespace
