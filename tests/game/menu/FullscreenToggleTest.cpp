/*
 * Checks that the fullscreen button in the settings and its caption go by one stored preference.
 * The tests load the main scene and open the settings by a click, then flip the preference through
 * the button or through WindowPlacement. The caption has to agree with the stored value either
 * way.
 */
#include <gtest/gtest.h>

#include "engine/platform/SceneCalls.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "support/GameFixture.h"

namespace {

using engine::WindowPlacement;

class FullscreenToggleTest : public testing_support::GameFixture {
 protected:
  void OpenSettings() {
    LoadScene(game::scene::Main);
    Step();
    ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::OnSettingsPressed));
    Step();
  }
  std::string Caption() {
    return Object("ToggleFullscreenLabel")->GetComponent<engine::Text>()->text();
  }
  // Empty while nothing is stored, so a match with false also proves that the button wrote a
  // value.
  std::optional<bool> Stored() {
    return engine().preferences().GetBool(WindowPlacement::kFullscreen);
  }
};

TEST_F(FullscreenToggleTest, TheSettingsButtonSwitchesTheRememberedModeAndSaysWhichIsOn) {
  OpenSettings();
  EXPECT_EQ(Caption(), "FULLSCREEN: OFF");
  ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::ToggleFullscreen));
  EXPECT_EQ(Stored(), true);
  EXPECT_EQ(Caption(), "FULLSCREEN: ON");
  ASSERT_TRUE(engine::EventSystem::current()->Click(game::menu::ToggleFullscreen));
  EXPECT_EQ(Stored(), false);
  EXPECT_EQ(Caption(), "FULLSCREEN: OFF");
}

TEST_F(FullscreenToggleTest, TheLabelFollowsTheWindowKeys) {
  engine().preferences().SetBool(WindowPlacement::kFullscreen, true);
  OpenSettings();
  EXPECT_EQ(Caption(), "FULLSCREEN: ON");
  // F11 flips the same preference while the panel is open.
  WindowPlacement::ToggleFullscreen(engine().preferences());
  // Gives the open panel a frame in which to pick up the change.
  Step();
  EXPECT_EQ(Caption(), "FULLSCREEN: OFF");
}

}  // namespace
