/*
 * Plays from the menu into a run with a virtual controller as the only input. Each button press is
 * handed to the engine's gamepads and followed by one frame, so its effect can be read straight
 * after. The test goes from the main scene to the play scene, then checks the pause panel and the
 * time scale together.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/Gamepads.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunPause.h"
#include "support/GameFixture.h"
#include "support/VirtualPad.h"

// A pad only, through SDL's own controller path: a virtual controller SDL maps as it maps any.

namespace {

class GamepadTest : public testing_support::GameFixture {
 protected:
  void Pump() { pad.Pump(engine().gamepads()); }
  void Press(SDL_GameControllerButton button) {
    pad.Press(button, engine().gamepads());
    Step();
  }

  testing_support::VirtualPad pad;
};

TEST_F(GamepadTest, PadAPressesPlayAndStartPausesAndResumesTheRun) {
  ASSERT_TRUE(pad.plugged()) << SDL_GetError();
  // The store is filled before the scene loads, so the menu comes up with these values in place.
  store().SetString(game::key::IsMainTutorial, "No");
  store().SetString(game::key::IsPlayTutorial, "No");
  store().SetString("Ad1Shown", "Yes");
  store().SetInt(game::key::CurrentCar, 1);
  LoadScene(game::scene::Main);
  Pump();  // the pad is plugged in
  StepSeconds(2.2);
  // Stops as soon as the scene changes, so no spare A press lands in the run.
  for (int i = 0; i < 3 && engine().scenes().activeScene() == game::scene::Main; ++i) {
    Press(SDL_CONTROLLER_BUTTON_A);  // past the welcome, then play
  }
  ASSERT_EQ(engine().scenes().activeScene(), game::scene::Play);
  Step();
  auto* run = engine::FindObjectOfType<game::PlayUi>();
  ASSERT_NE(run, nullptr);
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(run->pause->PausePanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(run->pause->PausePanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
