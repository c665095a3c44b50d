#include <gtest/gtest.h>

#include <utility>

#include "engine/platform/FindObjectOfType.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/player/PlayerSliderMovement.h"
#include "support/GameFixture.h"

namespace {

using game::PlayerSliderMovement;
namespace method = game::method;

class FirstFramePressTest : public testing_support::GameFixture {};

// A fire key already down when the run's first frame takes its input (held from the menu, or
// the first line of a replay) fires the guns the store gives, for the whole hold.
TEST_F(FirstFramePressTest, AFirePressInTheRunsFirstFrameFiresItsOwnPattern) {
  LoadScene(game::scene::Main);
  store().SetString(game::key::IsPlayTutorial, "No");
  store().SetInt(game::key::CurrentCar, 1);
  store().SetInt(game::key::CurrentMainWeaponUpgrade, 9);  // the triple shot
  store().SetString(game::key::IsTopGunUpgraded, "Yes");
  LoadScene(game::scene::Play);
  bool pressed = false;
  engine::EventSystem::current()->SetDriver([&pressed] {
    if (!std::exchange(pressed, true)) engine::EventSystem::current()->KeyDown("Space");
  });
  Step();
  auto* steering = engine::FindObjectOfType<PlayerSliderMovement>();
  ASSERT_NE(steering, nullptr);
  ASSERT_TRUE(steering->IsPressed);
  EXPECT_TRUE(steering->IsInvoking(method::TrippleFiring));
  EXPECT_FALSE(steering->IsInvoking(method::Firing));
  EXPECT_TRUE(steering->IsInvoking(method::MachineGunFiring)) << "the top gun";
}

}  // namespace
