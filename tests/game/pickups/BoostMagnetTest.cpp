/*
 * Checks when the boost, magnet and double-bullet effects end, by handing the car a pickup and
 * then looking at the game shortly before and shortly after the expected moment. A run has to be
 * started first, because collecting goes through the car found then and the waiting times count
 * from the start time recorded then. Pickups reach the car by a direct call to its trigger
 * handler, so nothing has to drive into them. The last test sets up its runs itself, as each of
 * its cases stores a different upgrade level.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/pickups/Boost.h"
#include "game/pickups/Magnet.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSliderMovement.h"
#include "support/GameFixture.h"

namespace {

using namespace game;
using engine::GameObject;
using engine::Time;

class BoostMagnetTest : public testing_support::GameFixture {
 protected:
  void StartRun() {
    // The traffic must not end the run here.
    StartRunPastTutorial([](engine::SettingsStore& s) { s.SetInt(key::PlayerMaxArmor, 1000); });
    car = engine::FindObjectOfType<PlayerManager>();
    start = Time::time;
  }
  // The car picks up a pickup of this tag.
  void Collect(const char* pickupTag) {
    car->OnTriggerEnter2D(*Tagged(pickupTag)->GetComponent<engine::BoxCollider2D>());
  }
  // The time counts from the start of the run, not from the last call: StepUntil(1.95) followed by
  // StepUntil(2.05) advances only a tenth of a second.
  void StepUntil(double t) { StepUntilTime(start + t); }
  PlayerManager* car = nullptr;
  double start = 0.0;
};

TEST_F(BoostMagnetTest, BoostSpeedsTheTrafficForItsLevelThenFliesOff) {
  StartRun();
  Collect(tag::BoostP);
  ASSERT_NE(engine::FindObjectOfType<Boost>(), nullptr);
  EXPECT_TRUE(GameManager::session.BoostIsOn);
  Collect(tag::BoostP);  // used up: still one shield
  int shields = 0;
  // Each comparison adds 0 or 1, so a second shield object would show as 2.
  for (const auto& o : world().objects()) shields += o->GetComponent<Boost>() != nullptr;
  EXPECT_EQ(shields, 1);
  StepUntil(1.95);
  EXPECT_TRUE(GameManager::session.BoostIsOn);
  StepUntil(2.05);
  EXPECT_FALSE(GameManager::session.BoostIsOn) << "two seconds at the default level";
  // The effect and its object end apart: the session flag is already off while the shield still
  // exists, and the object must be gone by 4.1 s.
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
  // 4.5 s lies between the first pickup's end at 4 and the moved end at 3 + 2 = 5. The check at
  // 5.1 s also rules out a full new term, which would last until 3 + 4 = 7.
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

// A stored level outside the track lasts as the track's nearer end: 2 and 11 for the boost,
// plus 2 seconds for the magnet and double bullets.
TEST_F(BoostMagnetTest, EffectsOfLevelsOutsideTheTrackLastAsItsNearerEnd) {
  struct Case {
    const char* key;
    int stored;
    const char* pickup;
    double lasts;
    // A plain function pointer, so the lambdas stored here cannot capture; they look the state up
    // anew at each call, which also suits a scene that changes between cases.
    bool (*on)();
  };
  auto magnet = [] { return engine::FindObjectOfType<Magnet>() != nullptr; };
  auto boost = [] { return GameManager::session.BoostIsOn; };
  auto doubled = [] { return engine::FindObjectOfType<PlayerSliderMovement>()->BulletShoots == 2; };
  for (const Case& c :
       {Case{"CurrentMagnetPickupUpgrade", INT_MIN, tag::MagnetP, 4.0, magnet},
        Case{"CurrentMagnetPickupUpgrade", INT_MAX, tag::MagnetP, 13.0, magnet},
        Case{"CurrentBoostPickupUpgrade", INT_MIN, tag::BoostP, 2.0, boost},
        Case{"CurrentBoostPickupUpgrade", INT_MAX, tag::BoostP, 11.0, boost},
        Case{"CurrentDoubleBulletsPickupUpgrade", INT_MIN, tag::DoubleBulletP, 4.0, doubled},
        Case{"CurrentDoubleBulletsPickupUpgrade", INT_MAX, tag::DoubleBulletP, 13.0, doubled}}) {
    SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.stored));
    StartRunPastTutorial([&](engine::SettingsStore& s) {
      s.SetInt(key::PlayerMaxArmor, 1000);
      s.SetInt(c.key, c.stored);
    });
    // Each case plays a new run, so the car and the start time of the case before no longer apply.
    car = engine::FindObjectOfType<PlayerManager>();
    start = Time::time;
    Collect(c.pickup);
    // Untouchable, as after a continue: no hurdle or missile ends the run before the effect.
    car->gameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    // A tenth of a second on either side pins the end: for the magnet at INT_MAX, 11 + 2 = 13,
    // looked at 12.9 and 13.1.
    StepUntil(c.lasts - 0.1);
    EXPECT_TRUE(c.on());
    StepUntil(c.lasts + 0.1);
    EXPECT_FALSE(c.on());
  }
}

}  // namespace
