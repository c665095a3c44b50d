/*
 * Checks how long the game waits between missile strikes and where they land. The wait for a given
 * distance is asked of the shooter directly, while the warning and the missile are looked up by
 * name as game time is stepped past each expected moment. Each test calls StartRun first, because
 * that fills the shooter and car pointers.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/enemies/MissileShooting.h"
#include "game/player/PlayerManager.h"
#include "support/GameFixture.h"

namespace {

using namespace game;
using engine::Time;

class MissileTest : public testing_support::GameFixture {
 protected:
  void StartRun() {
    // Traffic may bump the car; it must not die here.
    StartRunPastTutorial([](engine::SettingsStore& s) { s.SetInt(key::PlayerMaxArmor, 1000); });
    shooter = engine::FindObjectOfType<MissileShooting>();
    car = engine::FindObjectOfType<PlayerManager>();
  }
  MissileShooting* shooter = nullptr;
  PlayerManager* car = nullptr;
};

TEST_F(MissileTest, StrikesComeSoonerTheFurtherTheRunGoes) {
  StartRun();
  struct Case {
    float distance;
    int wait;
  };
  // Each step holds up to and including its distance; the next begins just past it.
  for (Case c : {Case{0, 8}, Case{1000, 8}, Case{1000.5f, 7}, Case{1400, 7}, Case{1500, 7},
                 Case{1500.5f, 6}, Case{2000, 6}, Case{2000.5f, 5}, Case{2400, 5}, Case{2500, 5},
                 Case{2500.5f, 4}, Case{2600, 4}, Case{9000, 4}}) {
    EXPECT_EQ(shooter->WaitFor(c.distance), c.wait) << c.distance;
  }
}

TEST_F(MissileTest, WarningFollowsTheCarThenTheMissileFallsWhereTheCarIs) {
  StartRun();
  double start = Time::time;
  // 7.9 and 8.05 bracket the wait of 8 that the table above gives for the start of a run.
  StepUntilTime(start + 7.9);
  EXPECT_EQ(engine::Find(tpl::MissileWarning), nullptr);
  StepUntilTime(start + 8.05);
  ASSERT_NE(engine::Find(tpl::MissileWarning), nullptr);
  // The car moves only after the warning is up, so the warning can reach 2.14 only by following
  // it.
  car->rb2d->SetPosition({2.14f, car->rb2d->position().y});
  StepUntilTime(start + 8.3);
  EXPECT_FLOAT_EQ(engine::Find(tpl::MissileWarning)->transform().position().x, 2.14f);
  EXPECT_EQ(engine::Find(tpl::Missile), nullptr);
  StepUntilTime(start + 8.6);
  engine::GameObject* missile = engine::Find(tpl::Missile);
  ASSERT_NE(missile, nullptr);
  EXPECT_FLOAT_EQ(missile->transform().position().x, 2.14f);
  EXPECT_NE(engine::Find(tpl::MissileLine), nullptr);
}

TEST_F(MissileTest, NoStrikeStartsDuringABoost) {
  StartRun();
  double start = Time::time;
  GameManager::session.BoostIsOn = true;
  StepUntilTime(start + 8.6);
  EXPECT_EQ(engine::Find(tpl::MissileWarning), nullptr);
  EXPECT_EQ(engine::Find(tpl::Missile), nullptr);
  GameManager::session.BoostIsOn = false;
  // Two waits of 8 end at 16, so 16.1 is enough. A wait restarted when the boost ended at 8.6
  // would last until 16.6 and fail here.
  StepUntilTime(start + 16.1);  // the next wait started at once
  EXPECT_NE(engine::Find(tpl::MissileWarning), nullptr);
}

}  // namespace
