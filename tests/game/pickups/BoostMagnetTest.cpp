#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/Names.h"
#include "game/pickups/Boost.h"
#include "game/pickups/Magnet.h"
#include "game/player/PlayerManager.h"
#include "support/GameFixture.h"

namespace {

using namespace game;
using engine::GameObject;
using engine::Time;

class BoostMagnetTest : public testing_support::GameFixture {
 protected:
  void StartRun() {
    // The traffic must not end the run here.
    StartRunPastTutorial([](engine::SettingsStore& s) { s.SetInt("PlayerMaxArmor", 1000); });
    car = engine::FindObjectOfType<PlayerManager>();
    start = Time::time;
  }
  // The car picks up a pickup of this tag.
  void Collect(const char* pickupTag) {
    car->OnTriggerEnter2D(*Tagged(pickupTag)->GetComponent<engine::BoxCollider2D>());
  }
  void StepUntil(double t) { StepUntilTime(start + t); }
  PlayerManager* car = nullptr;
  double start = 0.0;
};

TEST_F(BoostMagnetTest, BoostSpeedsTheTrafficForItsLevelThenFliesOff) {
  StartRun();
  Collect(tag::BoostP);
  ASSERT_NE(engine::FindObjectOfType<Boost>(), nullptr);
  EXPECT_TRUE(GameManager::BoostIsOn);
  Collect(tag::BoostP);  // used up: still one shield
  int shields = 0;
  for (const auto& o : world().objects()) shields += o->GetComponent<Boost>() != nullptr;
  EXPECT_EQ(shields, 1);
  StepUntil(1.95);
  EXPECT_TRUE(GameManager::BoostIsOn);
  StepUntil(2.05);
  EXPECT_FALSE(GameManager::BoostIsOn) << "two seconds at the default level";
  ASSERT_NE(engine::FindObjectOfType<Boost>(), nullptr) << "flying off";
  StepUntil(4.1);
  EXPECT_EQ(engine::FindObjectOfType<Boost>(), nullptr);
}

TEST_F(BoostMagnetTest, MagnetLastsItsLevelAndASecondPickupMovesItsEnd) {
  StartRun();
  Collect(tag::MagnetP);
  StepUntil(3.0);
  ASSERT_NE(engine::FindObjectOfType<Magnet>(), nullptr);
  Collect(tag::MagnetP);  // ends 2 s from now, not 4 s from the first
  StepUntil(4.5);
  EXPECT_NE(engine::FindObjectOfType<Magnet>(), nullptr);
  StepUntil(5.1);
  EXPECT_EQ(engine::FindObjectOfType<Magnet>(), nullptr);
}

TEST_F(BoostMagnetTest, MagnetAloneLastsFourSecondsAndRidesWithTheCar) {
  StartRun();
  Collect(tag::MagnetP);
  StepUntil(1.0);
  auto* magnet = engine::FindObjectOfType<Magnet>();
  ASSERT_NE(magnet, nullptr);
  EXPECT_EQ(magnet->transform().position(), car->transform().position());
  StepUntil(3.9);
  EXPECT_NE(engine::FindObjectOfType<Magnet>(), nullptr);
  StepUntil(4.1);
  EXPECT_EQ(engine::FindObjectOfType<Magnet>(), nullptr);
}

}  // namespace
