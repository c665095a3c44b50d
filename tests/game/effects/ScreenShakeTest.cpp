/*
 * Checks the camera shake that a vehicle's destruction sets off, and the setting that turns it
 * off. The tests note the camera's resting position, shoot a pooled vehicle until it hides, then
 * compare the camera with that position frame by frame. The setting is worked through the menu by
 * keys and read back from both its caption and the stored preference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/effects/ScreenShake.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "support/GameFixture.h"

namespace {

using game::ScreenShake;

class ScreenShakeTest : public testing_support::GameFixture {
 protected:
  // timeScale is static, and the last pass of the kill test leaves it at 0, which would carry over
  // into later tests.
  ~ScreenShakeTest() override { engine::Time::timeScale = 1.0f; }

  std::string Caption() {
    return Object("ToggleScreenShakeLabel")->GetComponent<engine::Text>()->text();
  }
  std::optional<bool> Stored() { return engine().preferences().GetBool(ScreenShake::kPreference); }
  glm::vec3 Camera() { return engine::FindObjectOfType<engine::Camera>()->transform().position(); }
  // A sedan in the middle lane, shot off the road by machine-gun bullets.
  void KillAVehicle() {
    auto* pool = game::EnemyVehiclePooling::instance.get();
    // Lanes are numbered from 1 and the lists from 0, so index 2 is lane 3.
    engine::GameObject* vehicle = pool->LaneLists[2][0].get();
    vehicle->SetActive(true);
    auto* traffic = vehicle->GetComponent<game::EnemyVehicle>();
    traffic->ResetAt(game::Lanes::X(3), 4.0f);
    while (vehicle->activeSelf()) {
      traffic->TakeBullet(*Tagged(game::tag::MBullet));
    }
  }
};

TEST_F(ScreenShakeTest, AKillShakesTheCameraForAMomentThenItRestsWhereItWasEvenInAPause) {
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    StartRunPastTutorial();
    const glm::vec3 rest = Camera();
    engine::Time::timeScale = scale;
    KillAVehicle();
    float furthest = 0.0f;
    for (int i = 0; i < 10; ++i) {
      Step();
      // The largest offset of ten frames is kept, since a single frame may land close to the
      // resting position.
      furthest = std::max(furthest, glm::length(Camera() - rest));
    }
    EXPECT_GT(furthest, 0.02f) << "a kill is felt";
    EXPECT_LT(furthest, ScreenShake::kMaxOffset);
    // One full fade at kFadePerSecond, on top of the ten frames; at scale 0 it has to pass in
    // unscaled time.
    StepSeconds(1.0 / ScreenShake::kFadePerSecond);
    EXPECT_EQ(Camera(), rest) << "and over, in real time";
  }
}

TEST_F(ScreenShakeTest, SwitchedOffByKeysInTheSettingsItStaysOffForTheNextMenuAndRun) {
  OpenSettingsByKeys();
  EXPECT_FALSE(Stored().has_value()) << "nothing is written until the player chooses";
  EXPECT_EQ(Caption(), "SCREEN SHAKE: ON");
  TabTo(game::menu::ToggleScreenShake);
  Tap("Return");
  // An empty optional does not equal false, so this also proves that something was written.
  EXPECT_EQ(Stored(), false);
  EXPECT_EQ(Caption(), "SCREEN SHAKE: OFF");
  Tap("Return");
  EXPECT_EQ(Stored(), true);
  EXPECT_EQ(Caption(), "SCREEN SHAKE: ON");
  Tap("Return");
  ASSERT_EQ(Stored(), false);

  OpenSettingsByKeys();
  EXPECT_EQ(Caption(), "SCREEN SHAKE: OFF") << "the menu shows the kept choice";
  StartRunPastTutorial();
  const glm::vec3 rest = Camera();
  KillAVehicle();
  for (int i = 0; i < 10; ++i) {
    Step();
    ASSERT_EQ(Camera(), rest) << "frame " << i;
  }
}

}  // namespace
