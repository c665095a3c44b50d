// Bosses: health and fire rate by level, each kind's fire and aim, the damage they take, their
// death's drops and what it gives back to the road.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/enemies/BigEnemy.h"
#include "game/enemies/BossWarning.h"
#include "game/enemies/BossWreck.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/enemies/HeliEnemy.h"
#include "game/enemies/LookAtPlayer.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/hud/RunResults.h"
#include "game/player/MoveBullet.h"
#include "game/player/PlayerManager.h"
#include "game/state/RunState.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using namespace game;

class BossTest : public testing_support::GameFixture {
 protected:
  // setUp runs after the defaults, so a test can override the level or the armor. pool and ui
  // belong to the scene just loaded; another StartRun replaces them, and pointers taken from the
  // earlier run must not be used after it.
  void StartRun(const std::function<void(engine::SettingsStore&)>& setUp = {}) {
    StartRunPastTutorial([&](engine::SettingsStore& s) {
      s.SetInt(key::Level, 3);
      s.SetInt(key::PlayerMaxArmor, 1000);  // outlives the fight, whatever hits it
      if (setUp) setUp(s);
    });
    pool = EnemyVehiclePooling::instance.get();
    ui = engine::FindObjectOfType<PlayUi>();
  }
  GameObject* BossObject(const std::string& name) {
    if (name == obj::BigEnemyTank1) return pool->BigEnemyTank1.get();
    if (name == obj::BigEnemyTank2) return pool->BigEnemyTank2.get();
    if (name == obj::BigEnemyVan) return pool->BigEnemyVan.get();
    // A name that matches none of the three tests above falls through to the helicopter.
    return pool->BigEnemyHeli.get();
  }
  // Shows the boss as the spawner does and runs its first frame.
  BossEnemy& Show(const std::string& name) {
    GameObject* boss = BossObject(name);
    boss->SetActive(true);
    Step();
    // Taken after the boss's first frame, as the zero of the firing times: a shot due after 2 + 4
    // seconds is looked for around shownAt + 6.
    shownAt = engine::Time::time;
    return *boss->GetComponent<BossEnemy>();
  }
  void Hit(BossEnemy& boss, const char* projectileTag) { boss.TakeBullet(*Tagged(projectileTag)); }
  // A vehicle in the lane, shot off the road: the lane turns over as it does in play.
  void Wreck(int lane) {
    GameObject* vehicle = pool->LaneLists[lane - 1][0].get();
    vehicle->SetActive(true);
    pool->CurrentVehicle[lane - 1] = 1;
    auto* traffic = vehicle->GetComponent<EnemyVehicle>();
    traffic->ResetAt(Lanes::X(lane), 5.0f);
    // A machine-gun bullet counts for 10, and a remainder takes a whole hit: bulletshits of 25
    // would need ceil(2.5) = 3. Rounding down would leave the vehicle standing and the lane would
    // not turn over.
    const int hits = int(std::ceil(traffic->bulletshits / 10.0f));
    for (int i = 0; i < hits; ++i) {
      traffic->TakeBullet(*Tagged(tag::MBullet));
    }
  }
  // The boss warning, as the first lane to turn over past 1000 m gives it.
  void WarnPastAThousandMetres() {
    // Traffic is stopped first, so that the lane turned over by Wreck is the one that meets the
    // new distance.
    pool->StopCoroutine(method::startinsvehicle);
    ui->state->DistanceCover = 1001.0f;
    Wreck(1);
    ASSERT_TRUE(pool->IncomingDanger->Showing());
  }
  std::vector<GameObject*> ShownBosses() {
    std::vector<GameObject*> shown;
    for (const char* name :
         {obj::BigEnemyTank1, obj::BigEnemyTank2, obj::BigEnemyHeli, obj::BigEnemyVan}) {
      if (BossObject(name)->activeSelf()) shown.push_back(BossObject(name));
    }
    return shown;
  }
  // Counts what is in play: objects already destroyed may still be in the world's list, and pooled
  // ones wait there inactive, so both are left out.
  int Count(const std::string& name) {
    int n = 0;
    for (const auto& object : engine().world().objects()) {
      n += object->name == name && !object->IsDestroyed() && object->activeSelf();
    }
    return n;
  }

  EnemyVehiclePooling* pool = nullptr;
  PlayUi* ui = nullptr;
  double shownAt = 0.0;
};

TEST_F(BossTest, HealthAndFireRateFollowTheBossLevel) {
  struct Case {
    const char* boss;
    const char* key;
    int level;
    int health;
    int fireRate;
  };
  // High levels share one set of values: the second tank still has 2500 health at level 9, as the
  // first has at level 5. Level 0 lands on those values too, not on the ones of level 1. FireRate
  // is the number of seconds between shots, so 3 is faster than 4.
  for (const Case& c : {Case{obj::BigEnemyTank1, "Tank1Level", 1, 300, 4},
                        Case{obj::BigEnemyTank1, "Tank1Level", 4, 1500, 3},
                        Case{obj::BigEnemyTank1, "Tank1Level", 5, 2500, 3},
                        Case{obj::BigEnemyTank1, "Tank1Level", 0, 2500, 3},
                        Case{obj::BigEnemyTank2, "Tank2Level", 2, 1000, 3},
                        Case{obj::BigEnemyTank2, "Tank2Level", 9, 2500, 3},
                        Case{obj::BigEnemyVan, "VanLevel", 1, 400, 4},
                        Case{obj::BigEnemyVan, "VanLevel", 7, 2000, 3},
                        Case{obj::BigEnemyHeli, "HelicopterLevel", 3, 800, 3},
                        Case{obj::BigEnemyHeli, "HelicopterLevel", 6, 1500, 3}}) {
    StartRun([&](engine::SettingsStore& s) { s.SetInt(c.key, c.level); });
    BossEnemy& boss = Show(c.boss);
    EXPECT_EQ(boss.EnemyMaxHealth, c.health) << c.boss << " at level " << c.level;
    EXPECT_EQ(boss.FireRate, c.fireRate) << c.boss << " at level " << c.level;
    ASSERT_TRUE(boss.EnemyHealth);
    EXPECT_EQ(boss.EnemyHealth->maxValue(), float(c.health));
    EXPECT_EQ(boss.EnemyHealth->value(), float(c.health));
  }
}

TEST_F(BossTest, TankFiresFirstAfterTwoPlusFireRateThenEveryFireRate) {
  StartRun();
  auto& tank = static_cast<BigEnemy&>(Show(obj::BigEnemyTank1));
  GameObject* shell = tank.TankBullet.get();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->tag, tag::BigBullet);
  StepUntilTime(shownAt + 5.9);
  EXPECT_FALSE(shell->activeSelf()) << "no shot before 2 + 4 seconds";
  StepUntilTime(shownAt + 6.02);
  ASSERT_TRUE(shell->activeSelf());
  glm::vec3 muzzle = tank.TankMuzzle->transform().position();
  EXPECT_LT(glm::distance(shell->transform().position(), muzzle), 0.6f)
      << "the shot leaves from the muzzle";
  EXPECT_LT(shell->transform().up().y, -0.9f) << "and flies down the road";
  StepUntilTime(shownAt + 9.9);
  // The same shell serves both shots and flies down in between, so the second shot shows as a jump
  // back up: its y must be more than 3 higher just after 10 s than just before.
  const float before = shell->transform().position().y;
  StepUntilTime(shownAt + 10.02);
  EXPECT_TRUE(shell->activeSelf());
  EXPECT_GT(shell->transform().position().y, before + 3.0f) << "the second shot came at 10 s";
}

TEST_F(BossTest, HelicopterFiresAVolleyOfTwoFromItsPods) {
  StartRun([](engine::SettingsStore& s) { s.SetInt(key::HelicopterLevel, 2); });
  auto& heli = static_cast<HeliEnemy&>(Show(obj::BigEnemyHeli));
  // At level 2 the fire rate is 3, so the first volley is due after 2 + 3 = 5 seconds.
  StepUntilTime(shownAt + 4.9);
  EXPECT_FALSE(heli.HeliMissileLeft->activeSelf());
  StepUntilTime(shownAt + 5.02);
  for (auto* missile : {heli.HeliMissileLeft.get(), heli.HeliMissileRight.get()}) {
    ASSERT_TRUE(missile->activeSelf());
    EXPECT_EQ(missile->tag, tag::BigBullet);
  }
  EXPECT_LT(heli.HeliMissileLeft->transform().position().x,
            heli.HeliMissileRight->transform().position().x);
}

// Each missile leaves its pod with its nose turned at the car, at most a fixed lean off
// straight down, and keeps that line: the car dodges it by moving, not by standing aside.
TEST_F(BossTest, HelicopterMissilesFlyAtTheCarWithinTheirLean) {
  struct Case {
    const char* where;
    float heliX;
    float carX;
  };
  // With a drop of 6, a car 4 units across is at 33.7 degrees and is aimed at exactly, while one 8
  // units across is at 53.1 and the lean is held to 35. The third row puts the two 8 units apart
  // to reach that limit.
  for (const Case& c : {Case{"left", 0.0f, -4.0f}, Case{"right", 0.0f, 4.0f},
                        Case{"further off than the lean", -5.0f, 3.0f}}) {
    SCOPED_TRACE(c.where);
    StartRun();
    auto& heli = static_cast<HeliEnemy&>(Show(obj::BigEnemyHeli));
    auto* car = engine::FindObjectOfType<PlayerManager>();
    ASSERT_NE(car, nullptr);
    // The position is set on the body, and a step follows so that the transform read as the target
    // agrees with it.
    car->rb2d->SetPosition({c.carX, car->rb2d->position().y});
    Step();
    const glm::vec3 target = car->transform().position();
    // It fires from where it hovers before it moves on.
    heli.transform().SetPosition({c.heliX, 3.4f, 0.0f});
    heli.FireTankBullet();
    for (GameObject* missile : {heli.HeliMissileLeft.get(), heli.HeliMissileRight.get()}) {
      const glm::vec3 from = missile->transform().position();
      // The sideways distance comes first in atan2, so 0 is straight down and right is positive.
      // The floor of 0.1 keeps the drop positive, and so the angle under 90 degrees, even for a
      // car level with the pod.
      const float toCar =
          glm::degrees(std::atan2(target.x - from.x, std::max(from.y - target.y, 0.1f)));
      ASSERT_GT(std::abs(toCar), 10.0f) << "the car is off to the side";
      // Moves the missile by hand for one fixed step, so nothing else moves and the difference of
      // positions gives its direction. The length of that difference is one step's distance, which
      // does not affect the angle.
      missile->GetComponent<MoveBullet>()->FixedUpdate();
      const glm::vec3 velocity = missile->transform().position() - from;
      ASSERT_LT(velocity.y, 0.0f) << "down the road";
      const float flown = glm::degrees(std::atan2(velocity.x, -velocity.y));
      EXPECT_NEAR(flown, std::clamp(toCar, -35.0f, 35.0f), 0.01f) << "the car at " << toCar;
    }
  }
}

TEST_F(BossTest, TurretLeansTowardsTheCarAndTheShellTakesItsAim) {
  StartRun();
  auto& tank = static_cast<BigEnemy&>(Show(obj::BigEnemyTank1));
  auto* car = engine::FindObjectOfType<PlayerManager>();
  ASSERT_NE(car, nullptr);
  car->PlayerPosition(3.0f);
  Step();
  const float offset = car->transform().position().x - tank.rotation->transform().position().x;
  ASSERT_GT(offset, 1.0f);
  // Four degrees for each unit the car is to the side: 3 units give 12 degrees, and the shell's
  // heading below is then (sin 12, -cos 12), about (0.208, -0.978).
  EXPECT_NEAR(tank.rotation->transform().angleZ(), offset * 4.0f, 0.01f);
  tank.FireTankBullet();
  // Turned half a turn from the turret: flying down, and off towards the car's side.
  const glm::vec3 heading = tank.TankBullet->transform().up();
  const float lean = glm::radians(offset * 4.0f);
  EXPECT_NEAR(heading.x, std::sin(lean), 1e-4f);
  EXPECT_NEAR(heading.y, -std::cos(lean), 1e-4f);
  EXPECT_TRUE(tank.lookatplayer->IsFollowingPlayer);
}

TEST_F(BossTest, DamageByProjectileIgnoresTheWeaponLevel) {
  struct Case {
    const char* projectile;
    int drone;
    int damage;
  };
  // Drone damage depends on the drone's level, 2 at level 1 and 6 at level 10, and is 0 at 11. The
  // shell that bosses fire does nothing to a boss.
  for (const Case& c :
       {Case{tag::RBullet, 0, 1}, Case{tag::MBullet, 0, 10}, Case{tag::DBullet, 1, 2},
        Case{tag::DBullet, 4, 3}, Case{tag::DBullet, 10, 6}, Case{tag::DBullet, 11, 0},
        Case{tag::BigBullet, 0, 0}}) {
    EXPECT_EQ(BossEnemy::DamageOf(c.projectile, c.drone), c.damage)
        << c.projectile << " drone " << c.drone;
  }
  // The main weapon is upgraded to 10, yet the regular bullet below still takes 1, from 300 to
  // 299.
  StartRun([](engine::SettingsStore& s) { s.SetInt(key::CurrentMainWeaponUpgrade, 10); });
  BossEnemy& tank = Show(obj::BigEnemyTank1);
  GameObject* bullet = Tagged(tag::RBullet);
  EXPECT_TRUE(tank.TakeBullet(*bullet));
  EXPECT_EQ(tank.EnemyHealth->value(), 299.0f);
  EXPECT_FALSE(bullet->activeSelf()) << "the bullet goes back to its pool";
  GameObject* stranger = Tagged(tag::Hurdle);
  EXPECT_FALSE(tank.TakeBullet(*stranger)) << "not a bullet: it flies on";
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_EQ(tank.EnemyHealth->value(), 299.0f);
}

TEST_F(BossTest, DeathAdvancesTheCycleAndGivesTheRoadBack) {
  struct Case {
    const char* boss;
    const char* current;
    const char* key;
    const char* next;
    int level;
    int levelAfter;
  };
  for (const Case& c :
       {Case{obj::BigEnemyTank1, "Tank1", "Tank1Level", "Tank2", 3, 4},
        Case{obj::BigEnemyTank2, "Tank2", "Tank2Level", "Helicopter", 3, 4},
        Case{obj::BigEnemyHeli, "Helicopter", "HelicopterLevel", "Van", 3, 4},
        Case{obj::BigEnemyVan, "Van", "VanLevel", "Tank1", 3, 4},
        // A level at the int limit stays there.
        Case{obj::BigEnemyTank1, "Tank1", "Tank1Level", "Tank2", INT_MAX, INT_MAX},
        Case{obj::BigEnemyTank2, "Tank2", "Tank2Level", "Helicopter", INT_MAX, INT_MAX},
        Case{obj::BigEnemyHeli, "Helicopter", "HelicopterLevel", "Van", INT_MAX, INT_MAX},
        Case{obj::BigEnemyVan, "Van", "VanLevel", "Tank1", INT_MAX, INT_MAX}}) {
    StartRun([&](engine::SettingsStore& s) {
      s.SetString(key::CurrentBigEnemy, c.current);
      s.SetInt(key::Tank1Level, 2);
      // Written after Tank1Level, so in the first tank's rows it replaces the 2. In the other rows
      // the 2 stays as a mark that shows whether the death touched a level that is not its own.
      s.SetInt(c.key, c.level);
      s.SetString(key::IsEnemyActive, "Yes");
    });
    // As the warning left it: no traffic, the distance stopped, its label and the coin icon
    // hidden.
    pool->StopCoroutine(method::startinsvehicle);
    ui->state->StopCountingDistance = true;
    ui->hud->DistanceCoverText->SetEnabled(false);
    ui->hud->PlayCoinImageObj->SetActive(false);
    BossEnemy& boss = Show(c.boss);
    // One point is left because a regular bullet does 1 damage: the single hit that follows is the
    // killing one.
    boss.EnemyHealth->SetValue(1.0f);
    Hit(boss, tag::RBullet);
    Step();

    EXPECT_FALSE(BossObject(c.boss)->activeSelf()) << c.boss;
    EXPECT_EQ(store().GetString(key::IsBigEnemyDestroyed), "Yes");
    EXPECT_EQ(store().GetInt(c.key), c.levelAfter) << c.boss;
    EXPECT_EQ(store().GetString(key::CurrentBigEnemy), c.next) << c.boss;
    EXPECT_EQ(Count(tpl::ExplosionTank), 1);
    EXPECT_EQ(Count(tpl::ExplosionSfx), 1) << "a regular bullet's kill is heard";
    // Only the beaten boss's level moves: the first tank comes back as it was left.
    EXPECT_EQ(store().GetInt(key::Tank1Level),
              c.key == std::string("Tank1Level") ? c.levelAfter : 2);
    EXPECT_FALSE(ui->state->StopCountingDistance);
    EXPECT_TRUE(ui->hud->DistanceCoverText->enabled());
    EXPECT_TRUE(ui->hud->PlayCoinImageObj->activeSelf());

    const float distance = ui->state->DistanceCovered();
    // With one vehicle a lane a second, five are out after 5 seconds, and the half second over is
    // margin. Traffic was stopped by hand above, so their presence shows that the death started it
    // again.
    StepSeconds(5.5);
    int lanesFilled = 0;
    for (const auto& lane : pool->LaneLists) {
      for (const auto& vehicle : lane) lanesFilled += vehicle->activeSelf();
    }
    EXPECT_EQ(lanesFilled, 5) << "one vehicle a lane a second";
    EXPECT_GT(ui->state->DistanceCovered(), distance + 200.0f);
  }
}

TEST_F(BossTest, AKillByMachineGunOrDroneIsNotHeard) {
  for (const char* projectile : {tag::MBullet, tag::DBullet}) {
    StartRun([](engine::SettingsStore& s) { s.SetInt(key::CurrentDrone, 3); });
    BossEnemy& boss = Show(obj::BigEnemyTank2);
    // Three points have to fall to one hit of either kind: the machine gun does 10, and the drone
    // at level 3 must do at least 3. The counts follow without a step, so the explosion has to
    // come from the hit itself.
    boss.EnemyHealth->SetValue(3.0f);
    Hit(boss, projectile);
    EXPECT_EQ(Count(tpl::ExplosionTank), 1) << projectile;
    EXPECT_EQ(Count(tpl::ExplosionSfx), 0) << projectile;
  }
}

TEST_F(BossTest, DeathRainsTwentyOneToTwentySixDropsMostlyCoins) {
  const std::vector<std::string> kinds = {tpl::CoinP, tpl::DoubleBulletP, tpl::MagnetP, tpl::TwoX,
                                          tpl::HealthP};
  StartRun();
  BossEnemy& tank = Show(obj::BigEnemyTank1);
  const glm::vec3 at = tank.transform().position();
  // The smallest rain, with one of every pickup, then coins.
  random().Script({20.0f, 0.91f, 0.95f, 0.97f, 0.99f});
  // The scripted numbers have to be in place before this kill, as the drops are drawn during it;
  // the 20 that leads them comes out as 21 drops.
  tank.EnemyHealth->SetValue(1.0f);
  Hit(tank, tag::MBullet);
  std::map<std::string, int> dropped;
  int total = 0;
  for (const std::string& kind : kinds) total += dropped[kind] = Count(kind);
  EXPECT_EQ(total, 21);
  for (const char* pickup : {tpl::DoubleBulletP, tpl::MagnetP, tpl::TwoX, tpl::HealthP}) {
    EXPECT_GE(dropped[pickup], 1) << pickup;
    // Pickups appear exactly where the boss stood, while the coins checked below are spread over
    // up to 2 units above it at the same x.
    EXPECT_EQ(engine::Find(pickup)->transform().position(), at) << pickup;
  }
  for (const auto& object : engine().world().objects()) {
    if (object->name != tpl::CoinP) continue;
    const glm::vec3 p = object->transform().position();
    EXPECT_FLOAT_EQ(p.x, at.x);
    EXPECT_GE(p.y, at.y - 1e-4f);
    EXPECT_LE(p.y, at.y + 2.0f + 1e-4f);
  }

  // Unscripted, over several bosses: always within range, and about nine in ten are coins.
  int coins = 0, all = 0;
  for (int run = 0; run < 6; ++run) {
    StartRun();
    BossEnemy& boss = Show(obj::BigEnemyVan);
    boss.EnemyHealth->SetValue(1.0f);
    Hit(boss, tag::MBullet);
    int drops = 0;
    for (const std::string& kind : kinds) drops += Count(kind);
    EXPECT_GE(drops, 21);
    EXPECT_LE(drops, 26);
    coins += Count(tpl::CoinP);
    all += drops;
  }
  // Six runs give 126 to 156 drops. For 126 the bound is 126 * 3 / 4 = 94, so 95 coins are enough
  // where nine in ten would be about 113; that gap leaves room for chance.
  EXPECT_GT(coins, all * 3 / 4);
}

TEST_F(BossTest, TanksAndTheVanEndABoostTheHelicopterDoesNot) {
  for (const char* name :
       {obj::BigEnemyTank1, obj::BigEnemyTank2, obj::BigEnemyVan, obj::BigEnemyHeli}) {
    StartRun();
    engine::Instantiate(tpl::Boost, {0.0f, -6.0f, 0.0f});
    Step();
    // The boost has to be on before the boss appears, or a boss that ends nothing would pass as
    // well.
    ASSERT_TRUE(GameManager::session.BoostIsOn);
    Show(name);
    // The std::string makes this a comparison of characters; two const char pointers would compare
    // addresses.
    EXPECT_EQ(GameManager::session.BoostIsOn, name == std::string(obj::BigEnemyHeli)) << name;
  }
}

TEST_F(BossTest, ABossWithAnotherNameKeepsItsSceneValuesAndAdvancesNothing) {
  StartRun();
  GameObject* stranger = pool->BigEnemyTank1.get();
  // Renamed while still hidden, so that its first active frame already sees the unknown name and
  // leaves the values set here alone.
  stranger->name = "ParadeTank";
  auto* boss = stranger->GetComponent<BigEnemy>();
  boss->EnemyMaxHealth = 42;
  boss->FireRate = 7;
  stranger->SetActive(true);
  Step();
  EXPECT_EQ(boss->EnemyMaxHealth, 42);
  EXPECT_EQ(boss->FireRate, 7);
  boss->EnemyHealth->SetValue(1.0f);
  Hit(*boss, tag::RBullet);
  EXPECT_EQ(store().GetString(key::IsBigEnemyDestroyed), "Yes");
  // The death is recorded, but the cycle and the levels go by the boss's name, so an unknown one
  // moves neither.
  EXPECT_EQ(store().GetString(key::CurrentBigEnemy), "Tank1");
  EXPECT_EQ(store().GetInt(key::Tank1Level), 1);
}

// Lanes that turn over once the warning has hidden itself, during the fight, bring no second
// warning and no second boss, not even one that would come after this one dies.
TEST_F(BossTest, OneBossFightARunHoweverTheLanesTurnOver) {
  StartRun();
  WarnPastAThousandMetres();
  StepSeconds(3.1);
  ASSERT_EQ(ShownBosses(), std::vector<GameObject*>{pool->BigEnemyTank1.get()});
  ASSERT_FALSE(pool->IncomingDanger->Showing()) << "the warning has hidden itself";
  for (int lane : {2, 3, 4}) Wreck(lane);
  EXPECT_FALSE(pool->IncomingDanger->Showing());

  BossEnemy& tank = *pool->BigEnemyTank1->GetComponent<BossEnemy>();
  tank.EnemyHealth->SetValue(1.0f);
  Hit(tank, tag::RBullet);
  // Longer than the 3.1 seconds in which the first warning brought its boss, so a second boss
  // would be showing by now.
  StepSeconds(3.5);
  EXPECT_TRUE(ShownBosses().empty()) << "the next boss waits for another run";
  // Lane 5 is kept for after the death. The distance is still past 1000, so this turnover would
  // bring another warning if the run allowed a second one.
  Wreck(5);
  StepSeconds(3.5);
  EXPECT_TRUE(ShownBosses().empty());
  EXPECT_FALSE(pool->IncomingDanger->Showing());
  EXPECT_EQ(store().GetString(key::CurrentBigEnemy), "Tank2");
  EXPECT_EQ(store().GetInt(key::Tank1Level), 2);
  EXPECT_FALSE(ui->state->StopCountingDistance);
}

// A level-up at level 3 before the boss was met leaves it pending in the store; the next level
// has traffic only.
TEST_F(BossTest, ABossLeftPendingStaysOnItsLevel) {
  StartRun([](engine::SettingsStore& s) {
    // One point short of the goal of level 3, so that this run can end in a level-up.
    s.SetInt(key::CurrentLevelScore, RunState::LevelGoal(3) - 1);
    s.SetString(key::IsMainTutorial, "No");
  });
  pool->StopCoroutine(method::startinsvehicle);
  Wreck(1);
  ASSERT_EQ(store().GetString(key::IsEnemyActive), "Yes") << "the boss is pending";
  // A hit as large as the whole health bar, which ends the run.
  ui->state->UpdateHealth(int(ui->hud->HealthSlider->maxValue()));
  StepSeconds(1.05);
  ui->offer->OnAdTimeOver();  // no continue
  ui->results->SkipCounting();
  // Waits up to 600 frames for the button; the bound turns a results screen that does not finish
  // into a failed assertion below instead of a hang.
  for (int frame = 0; frame < 600 && !ui->results->GameOverRestartBtn->activeInHierarchy(); ++frame)
    Step();
  ASSERT_EQ(store().GetInt(key::Level), 4);
  ASSERT_TRUE(engine::EventSystem::current()->Click("Restart"));
  Step();
  // The restart loads the scene again, so the pointers StartRun took are out of date and have to
  // be fetched anew before use.
  pool = EnemyVehiclePooling::instance.get();
  ui = engine::FindObjectOfType<PlayUi>();
  pool->StopCoroutine(method::startinsvehicle);

  ui->state->DistanceCover = 1001.0f;
  for (int lane = 1; lane <= 5; ++lane) Wreck(lane);
  EXPECT_EQ(store().GetString(key::IsEnemyActive), "No");
  EXPECT_FALSE(pool->IncomingDanger->Showing());
  EXPECT_FALSE(ui->state->StopCountingDistance);
  StepSeconds(3.5);
  EXPECT_TRUE(ShownBosses().empty());
}

TEST_F(BossTest, ABossShownAgainFightsAfreshAtItsNewLevel) {
  StartRun();
  auto& tank = static_cast<BigEnemy&>(Show(obj::BigEnemyTank1));
  tank.EnemyHealth->SetValue(1.0f);
  Hit(tank, tag::RBullet);
  Step();
  ASSERT_FALSE(tank.gameObject().activeSelf());
  // The boss was hidden, not destroyed, so tank still refers to it. Show also renews shownAt, from
  // which the next shot is timed.
  Show(obj::BigEnemyTank1);
  EXPECT_EQ(tank.EnemyHealth->maxValue(), 600.0f) << "at level 2 now";
  EXPECT_EQ(tank.EnemyHealth->value(), 600.0f);
  StepUntilTime(shownAt + 5.02);  // 2 + 3 seconds at level 2
  EXPECT_TRUE(tank.TankBullet->activeSelf()) << "and it fires";
}

// Hits a boss in the fixed step of the next frame, as bullets arriving then would; like the
// bullets, it leaves a hidden boss alone.
class Volley : public engine::Behaviour {
 public:
  BossEnemy* target = nullptr;
  std::vector<GameObject*> bullets;
  // The target is checked before each bullet and not once for the volley, because an earlier
  // bullet may have hidden it. Clearing the list afterwards makes it a single volley; the bullets
  // are borrowed, not owned.
  void FixedUpdate() override {
    for (GameObject* bullet : bullets) {
      if (target->gameObject().activeInHierarchy()) {
        target->TakeBullet(*bullet);
      }
    }
    bullets.clear();
  }
};

TEST_F(BossTest, AShotDueInTheFrameOfTheKillingHitStillLeaves) {
  // The frame of the first shot, counted from the show.
  StartRun();
  auto& probe = static_cast<BigEnemy&>(Show(obj::BigEnemyTank1));
  int frames = 0;
  // A rehearsal: it counts the frames to the first shot so that the second run can stop one frame
  // short of it. Show runs one frame in both runs, so the counts match.
  for (; frames < 1000 && !probe.TankBullet->activeSelf(); ++frames) Step();
  ASSERT_LT(frames, 1000);

  StartRun();
  auto& tank = static_cast<BigEnemy&>(Show(obj::BigEnemyTank1));
  Step(frames - 1);
  ASSERT_FALSE(tank.TankBullet->activeSelf());
  tank.EnemyHealth->SetValue(1.0f);
  auto* volley = engine::CreateObject("Volley")->AddComponent<Volley>();
  volley->target = &tank;
  GameObject* killing = Tagged(tag::RBullet);
  GameObject* behind = Tagged(tag::RBullet);
  volley->bullets = {killing, behind};
  // All of it falls in this one frame: the first bullet kills, the second meets a boss still shown
  // but already beaten and has to be refused, and the due shot leaves before the boss hides. A
  // second death would show as level 3 and two explosions.
  Step();
  EXPECT_TRUE(tank.TankBullet->activeSelf()) << "the shot due in this frame leaves";
  EXPECT_FALSE(tank.gameObject().activeSelf()) << "the boss is gone by the frame's end";
  EXPECT_EQ(store().GetInt(key::Tank1Level), 2) << "beaten once";
  EXPECT_EQ(Count(tpl::ExplosionTank), 1);
  EXPECT_FALSE(killing->activeSelf());
  EXPECT_TRUE(behind->activeSelf()) << "the bullet behind the killing one flies on";
}

// What the HUD shows of the distance and the coins: each box with all its labels, or nothing.
TEST_F(BossTest, TheFightTakesTheDistanceAndCoinBoxesOffTheHudUntilTheBossDies) {
  StartRun();
  // The box is the label's parent. Asking activeInHierarchy catches a label hidden through its
  // box, which the label's own activeSelf would not show.
  GameObject& distanceBox = ui->hud->DistanceCoverText->transform().parent()->gameObject();
  GameObject& coinBox = ui->hud->PlayCoinImageObj->transform().parent()->gameObject();
  ASSERT_TRUE(distanceBox.activeInHierarchy());
  ASSERT_TRUE(coinBox.activeInHierarchy());
  WarnPastAThousandMetres();
  StepSeconds(3.1);
  EXPECT_FALSE(distanceBox.activeInHierarchy());
  EXPECT_FALSE(coinBox.activeInHierarchy());
  EXPECT_FALSE(ui->hud->PlayCoinsText->gameObject().activeInHierarchy());

  BossEnemy& tank = *pool->BigEnemyTank1->GetComponent<BossEnemy>();
  tank.EnemyHealth->SetValue(1.0f);
  Hit(tank, tag::RBullet);
  Step();
  EXPECT_TRUE(distanceBox.activeInHierarchy());
  EXPECT_TRUE(coinBox.activeInHierarchy());
  EXPECT_TRUE(ui->hud->DistanceCoverText->enabled());
  EXPECT_TRUE(ui->hud->PlayCoinImageObj->activeInHierarchy());
  EXPECT_TRUE(ui->hud->PlayCoinsText->gameObject().activeInHierarchy());
}

// The death lands in stages, all of them effects of their own: several blasts on a charred wreck
// that rolls off the road, while the boss itself hides when it always has.
TEST_F(BossTest, ADeathLeavesAWreckThatBlastsAndRollsOffWhileTheBossHidesAsBefore) {
  for (const char* name :
       {obj::BigEnemyTank1, obj::BigEnemyTank2, obj::BigEnemyHeli, obj::BigEnemyVan}) {
    SCOPED_TRACE(name);
    StartRun();
    BossEnemy& boss = Show(name);
    const glm::vec3 at = boss.transform().position();
    // Taken before the kill, as the wreck is compared with the picture the boss had while it
    // fought.
    const auto sprite = boss.gameObject().GetComponent<engine::SpriteRenderer>()->sprite;
    boss.EnemyHealth->SetValue(1.0f);
    Hit(boss, tag::RBullet);
    EXPECT_TRUE(boss.gameObject().activeSelf()) << "shown to the end of the killing frame";
    Step();
    EXPECT_FALSE(boss.gameObject().activeSelf());

    // Held by a Ref because the wreck goes away during the loop below, and the loop ends on that.
    engine::Ref<GameObject> wreck = engine::Find("BossWreck");
    ASSERT_TRUE(wreck);
    EXPECT_EQ(wreck->GetComponent<engine::SpriteRenderer>()->sprite, sprite) << "in its picture";
    EXPECT_LT(glm::length(wreck->transform().position() - at), 1.0f) << "where it stood";

    std::vector<engine::Ref<GameObject>> blasts;
    float lastX = at.x;
    // kLength is in seconds, at 60 frames each, and 2 frames are slack. A wreck that stayed longer
    // would leave the loop alive and fail the check after it.
    for (int frame = 0; wreck && frame < int(BossWreck::kLength * 60) + 2; ++frame) {
      for (const auto& object : engine().world().objects()) {
        if (object->name != BossWreck::kBlast || object->IsDestroyed()) continue;
        bool known = false;
        // A blast may be in the world's list on several frames, so it is noted once by identity;
        // the name is the same for all of them.
        for (const auto& seen : blasts) known = known || seen.get() == object.get();
        if (!known) blasts.emplace_back(object.get());
      }
      // Read before the step, since the wreck may be gone after it.
      lastX = wreck->transform().position().x;
      EXPECT_FALSE(boss.gameObject().activeSelf());
      Step();
    }
    EXPECT_FALSE(wreck) << "gone within its time";
    EXPECT_EQ(blasts.size(), size_t(BossWreck::kBlasts));
    // The sign is dropped, so the wreck may roll off to either side.
    EXPECT_GT(std::abs(lastX), std::abs(at.x) + 2.0f) << "off to the side of the road";
    EXPECT_EQ(Count(tpl::ExplosionTank), 0) << "the boss's own explosion came once and is over";
  }
}

}  // namespace
