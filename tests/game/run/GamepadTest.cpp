#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/Gamepads.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "support/GameFixture.h"

// A pad only, through SDL's own controller path: a virtual controller SDL maps as it maps any.

namespace {

class GamepadTest : public testing_support::GameFixture {
 protected:
  GamepadTest() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index >= 0) joystick = SDL_JoystickOpen(index);
  }
  ~GamepadTest() override {
    pads.reset();
    if (joystick) {
      SDL_JoystickClose(joystick);
      SDL_JoystickDetachVirtual(0);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // Hands SDL's queued events to the pads as the app does at the start of a frame.
  void Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) pads->Handle(event, engine::EventSystem::current());
  }
  void Press(SDL_GameControllerButton button) {
    for (Uint8 state : {Uint8(1), Uint8(0)}) {
      SDL_JoystickSetVirtualButton(joystick, button, state);
      SDL_JoystickUpdate();
      Pump();
    }
    Step();
  }

  SDL_Joystick* joystick = nullptr;
  std::unique_ptr<engine::Gamepads> pads = std::make_unique<engine::Gamepads>();
};

TEST_F(GamepadTest, PadAPressesPlayAndStartPausesAndResumesTheRun) {
  ASSERT_NE(joystick, nullptr) << SDL_GetError();
  store().SetString(game::key::IsMainTutorial, "No");
  store().SetString(game::key::IsPlayTutorial, "No");
  store().SetString("Ad1Shown", "Yes");
  store().SetInt(game::key::CurrentCar, 1);
  LoadScene(game::scene::Main);
  Pump();  // the pad is plugged in
  StepSeconds(2.2);
  for (int i = 0; i < 3 && engine().scenes().activeScene() == game::scene::Main; ++i) {
    Press(SDL_CONTROLLER_BUTTON_A);  // past the welcome, then play
  }
  ASSERT_EQ(engine().scenes().activeScene(), game::scene::Play);
  Step();
  auto* run = engine::FindObjectOfType<game::PlayUi>();
  ASSERT_NE(run, nullptr);
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(run->PausePanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(run->PausePanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
