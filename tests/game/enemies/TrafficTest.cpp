// Traffic by level and distance: which kinds come, their speed, the damage they take from each
// projectile and drone, what they drop, and the score they show.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/enemies/BossWarning.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/player/BulletPooling.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using namespace game;

// The pointers belong to the latest run. Several tests start more than one run, so StartRun
// fetches them again each time, and a vehicle reference from an earlier run must not be used after
// it.
class TrafficTest : public testing_support::GameFixture {
 protected:
  void StartRun(std::function<void(engine::SettingsStore&)> setUp = {}) {
    StartRunPastTutorial(setUp);
    ui = engine::FindObjectOfType<PlayUi>();
    pool = EnemyVehiclePooling::instance.get();
  }
  // The first vehicle of a kind in a lane, shown and reset at the top of the lane.
  EnemyVehicle& Vehicle(int lane, int kind = 0) {
    // Lanes count from 1 and kinds from 0, while both lists count from 0. Vehicle(3) is therefore
    // the first entry of LaneLists[2].
    GameObject* vehicle = pool->LaneLists[lane - 1][kind].get();
    vehicle->SetActive(true);
    // CurrentVehicle holds the kind counted from 1, so kind 0 is stored as 1, keeping the pool's
    // record in line with the vehicle shown by hand.
    pool->CurrentVehicle[lane - 1] = kind + 1;
    auto* traffic = vehicle->GetComponent<EnemyVehicle>();
    Step();  // its first frame: the weapon level applies
    // The reset comes after the frame because health follows the weapon level only from the next
    // reset. In the other order a stronger weapon would meet a vehicle with its old health.
    traffic->ResetAt(Lanes::X(lane), 15.0f);
    return *traffic;
  }
  GameObject* Bullet(const char* bulletTag) { return Tagged(bulletTag); }
  // Takes a bullet by tag for each hit and passes it straight to TakeBullet, so no flight or
  // collision is involved. The vehicle must survive until the last hit, since each one has to be
  // accepted.
  void HitWith(EnemyVehicle& v, const char* bulletTag, int times) {
    for (int i = 0; i < times; ++i) {
      GameObject* b = Bullet(bulletTag);
      EXPECT_TRUE(v.TakeBullet(*b));
      EXPECT_FALSE(b->activeSelf()) << "the bullet goes back to its pool";
    }
  }

  PlayUi* ui = nullptr;
  EnemyVehiclePooling* pool = nullptr;
};

TEST_F(TrafficTest, EligibleKindsGrowWithLevelAndDistance) {
  struct Case {
    int level;
    float distance;
    int kinds;
  };
  // Level and distance each unlock kinds: level 3 past 1000 m has two, and so has level 4 at the
  // start. Four is the most, even at level 12 and 5000 m.
  for (const Case& c : {Case{1, 0, 1}, Case{3, 1001, 2}, Case{4, 0, 2}, Case{6, 1500, 3},
                        Case{9, 0, 3}, Case{8, 2000, 4}, Case{10, 0, 4}, Case{12, 5000, 4},
                        // An edited save below level 1 drives as level 1.
                        Case{0, 0, 1}, Case{-3, 1001, 2}}) {
    // Every case starts a new run, so that its level is in the settings before the run begins.
    StartRun([&](engine::SettingsStore& s) { s.SetInt(key::Level, c.level); });
    ui->state->DistanceCover = c.distance;
    random().Script({9.0f});  // the largest draw picks the last eligible kind
    pool->SpawnVehicle(2);
    EXPECT_EQ(pool->CurrentVehicle[1], c.kinds) << "level " << c.level << " at " << c.distance;
  }
}

TEST_F(TrafficTest, SpeedFollowsTheDistanceWithASpreadAndTheBoost) {
  StartRun();
  struct Case {
    float distance, base;
  };
  for (const Case& c :
       {Case{0, -5}, Case{1500, -8}, Case{2500, -9}, Case{3500, -10}, Case{9000, -11}}) {
    ui->state->DistanceCover = c.distance;
    // The scripted draw is the speed itself, taken one below the base: at distance 0 the base is
    // -5 and the vehicle gets -6.
    random().Script({c.base - 1.0f});
    EnemyVehicle& v = Vehicle(1);
    EXPECT_FLOAT_EQ(v.speed, c.base - 1.0f) << c.distance;
    EXPECT_FLOAT_EQ(v.bulletshits, v.DestroyMeAfterBullets);
  }
  pool->SpeedingUp();
  EXPECT_TRUE(GameManager::session.BoostIsOn);
  // The boost reaches a pooled vehicle that this test never showed by hand: lane 4, third kind.
  EXPECT_FLOAT_EQ(pool->LaneLists[3][2]->GetComponent<EnemyVehicle>()->speed, -30.0f);
  pool->SpeedingNormal();
  EXPECT_FALSE(GameManager::session.BoostIsOn);
  // Distance 9000 takes the first kind from -5 to -11, a change of -6, and the same change takes
  // -4 to -10. No draw is scripted for this vehicle, hence the tolerance of one.
  EXPECT_NEAR(pool->LaneLists[3][2]->GetComponent<EnemyVehicle>()->speed, -10.0f, 1.0f)
      << "the box truck's base -4 at distance 9000 is -10, spread by one";
}

TEST_F(TrafficTest, DamageFollowsTheProjectileAndTheWeaponLevel) {
  // Level 1 weapon: ten regular bullets for a health-10 sedan.
  StartRun();
  EnemyVehicle& weak = Vehicle(3);
  EXPECT_FLOAT_EQ(weak.Detucted, 1.0f);
  // Nine bullets of 1 leave 1 of the 10 health, so nothing is scored yet. The tenth brings it to
  // exactly zero, which already counts as a kill.
  HitWith(weak, tag::RBullet, 9);
  EXPECT_EQ(ui->state->KillScore, 0);
  HitWith(weak, tag::RBullet, 1);
  EXPECT_EQ(ui->state->KillScore, 20) << "the tenth bullet kills";

  // Level 5 ("CurrentMainWeaponUpgrade" 6): 1.5 a bullet, health raised to 15 from the next reset.
  StartRun([](engine::SettingsStore& s) { s.SetInt(key::CurrentMainWeaponUpgrade, 6); });
  EnemyVehicle& strong = Vehicle(3);
  EXPECT_FLOAT_EQ(strong.Detucted, 1.5f);
  EXPECT_FLOAT_EQ(strong.DestroyMeAfterBullets, 15.0f);
  // Nine times 1.5 is 13.5, leaving 1.5 of 15. The tenth bullet again lands on exactly zero, so
  // the stronger weapon needs as many bullets as before on this kind.
  HitWith(strong, tag::RBullet, 9);
  EXPECT_EQ(ui->state->KillScore, 0);
  HitWith(strong, tag::RBullet, 1);
  EXPECT_EQ(ui->state->KillScore, 20);

  // A fresh vehicle in another lane, since the one in lane 3 has just been killed.
  EnemyVehicle& gunned = Vehicle(2);
  HitWith(gunned, tag::MBullet, 1);
  EXPECT_FLOAT_EQ(gunned.bulletshits, 5.0f) << "a machine-gun bullet takes 10 of 15";
}

TEST_F(TrafficTest, DroneDamageByDrone) {
  EXPECT_EQ(EnemyVehicle::DroneDamage(0), 0.0f);
  EXPECT_EQ(EnemyVehicle::DroneDamage(2), 2.0f);
  EXPECT_EQ(EnemyVehicle::DroneDamage(3), 3.0f);
  EXPECT_EQ(EnemyVehicle::DroneDamage(8), 5.0f);
  EXPECT_EQ(EnemyVehicle::DroneDamage(10), 6.0f);
  // The numbers just outside the table, 0 and 11, do no damage.
  EXPECT_EQ(EnemyVehicle::DroneDamage(11), 0.0f);
}

TEST_F(TrafficTest, DropsFollowTheTableAtItsBounds) {
  StartRun();
  struct Case {
    float r;
    bool byBoost;
    const char* expected;
  };
  // Each draw sits at or next to a bound: 0.88 is still a coin and 0.89 already a double bullet.
  // Kills by the boost use other bounds, so 0.91 still gives a double bullet and 0.99 gives health
  // where a bullet kill gives a boost.
  for (const Case& c : {Case{0.88f, false, "NCoinP"}, Case{0.89f, false, "DoubleBulletP"},
                        Case{0.92f, false, "MagnetP"}, Case{0.95f, false, "TwoX"},
                        Case{0.98f, false, "HealthP"}, Case{0.99f, false, "BoostP"},
                        Case{0.91f, true, "DoubleBulletP"}, Case{0.99f, true, "HealthP"}}) {
    EnemyVehicle& v = Vehicle(5);
    random().Script({c.r});
    if (c.byBoost) {
      GameObject* shield = Bullet(tag::Boost);
      v.OnTriggerEnter2D(*shield->GetComponent<engine::BoxCollider2D>());
    } else {
      // Health below the weakest bullet's damage of 1 makes a single hit a kill.
      v.bulletshits = 0.5f;
      HitWith(v, tag::RBullet, 1);
    }
    EXPECT_NE(engine::Find(c.expected), nullptr) << c.r << (c.byBoost ? " boost" : "");
    // Drops are cleared after each case, or a later Find could meet one left by an earlier case.
    // The removal must be immediate, because the loop ends only when Find no longer returns the
    // object.
    for (const char* name : {"NCoinP", "DoubleBulletP", "MagnetP", "TwoX", "HealthP", "BoostP"}) {
      while (GameObject* drop = engine::Find(name)) engine::DestroyImmediate(drop);
    }
  }
}

TEST_F(TrafficTest, TwoXShowsADoubledRedScore) {
  StartRun();
  ui->state->TwoXIsOn = true;
  EnemyVehicle& v = Vehicle(1);
  v.bulletshits = 0.5f;
  HitWith(v, tag::RBullet, 1);
  auto* label = engine::Find(tpl::ScoreCanvas)->GetComponentInChildren<engine::Text>();
  // The sedan's 20 is doubled to 40, both on the label and in the score that is counted.
  EXPECT_EQ(label->text(), "2X\n40");
  EXPECT_EQ(ui->state->KillScore, 40);
}

TEST_F(TrafficTest, AKillUnderTheHudShowsItsScoreOnTheOpenRoad) {
  StartRun();
  float hudBottom = 0.0f;
  for (const char* part : {"DistancePanel", "CoinPanel", "OnPause", "LevelBadge", "LevelSlider",
                           "ArmourIcon", "HealthSlider"}) {
    const SDL_FRect rect = Object(part)->GetComponent<engine::RectTransform>()->Rect();
    // Screen y grows downward here, so the lowest edge of the top bar is the greatest y plus
    // height. The label must keep its own top at or below that.
    hudBottom = std::max(hudBottom, rect.y + rect.h);
  }
  EnemyVehicle& v = Vehicle(3);
  v.ResetAt(Lanes::X(3), 9.0f);  // just into the view, under the top bar
  v.bulletshits = 0.5f;
  HitWith(v, tag::RBullet, 1);
  engine::Ref<GameObject> popup = engine::Find(tpl::ScoreCanvas);
  ASSERT_TRUE(popup);
  engine::Ref<engine::RectTransform> label = popup->GetComponentInChildren<engine::RectTransform>();
  int frames = 0;
  // The reference turns false once the label is destroyed, which ends the loop. The cap of 120
  // frames keeps it finite if the label never goes.
  for (; label && frames < 120; ++frames) {
    EXPECT_GE(label->Rect().y, hudBottom) << "frame " << frames;
    Step();
  }
  // Without a minimum, a label that vanished at once would pass with no position checked.
  EXPECT_GT(frames, 40) << "followed for its whole life";
}

TEST_F(TrafficTest, ALevelBelowOneIsNoBossLevel) {
  // Both 0 and -3 leave no remainder when divided by 3, so a bare test for every third level would
  // take them for boss levels.
  for (int level : {0, -3}) {
    StartRun([&](engine::SettingsStore& s) { s.SetInt(key::Level, level); });
    pool->DestroyVehicle(1);
    EXPECT_EQ(store().GetString(key::IsEnemyActive), "No") << level;
  }
}

TEST_F(TrafficTest, BossIsAnnouncedPastAThousandMetresAtEveryThirdLevel) {
  StartRun([](engine::SettingsStore& s) {
    s.SetInt(key::Level, 3);
    s.SetInt(key::PlayerMaxArmor, 1000);
  });
  pool->StopCoroutine(method::startinsvehicle);
  pool->DestroyVehicle(1);
  // The level alone sets the flag at the first vehicle destroyed. The warning also needs the
  // distance, so it waits for a later call past 1000 m.
  EXPECT_EQ(store().GetString(key::IsEnemyActive), "Yes");
  EXPECT_FALSE(pool->IncomingDanger->Showing()) << "not before 1000 m";

  ui->state->DistanceCover = 1001.0f;
  pool->DestroyVehicle(2);
  ASSERT_TRUE(pool->IncomingDanger->Showing());
  EXPECT_EQ(pool->IncomingDanger->IncomingDangerEnemyLevelText->text(), "Battle Tank Level 1");
  EXPECT_TRUE(pool->IncomingDanger->Tank1->activeSelf());
  EXPECT_FALSE(pool->IncomingDanger->Heli->activeSelf());
  EXPECT_TRUE(ui->state->StopCountingDistance);
  // Counts the active vehicles of lane 3 before and after the call. The lane may have been empty
  // already, so the check is for no increase and not for a drop.
  int shown = 0;
  for (auto& v : pool->LaneLists[2]) shown += v->activeSelf();
  pool->DestroyVehicle(3);
  int after = 0;
  for (auto& v : pool->LaneLists[2]) after += v->activeSelf();
  EXPECT_LE(after, shown) << "while the warning shows, nothing is refilled";
  // Just over three seconds is enough for the warning to give way to the boss itself.
  StepSeconds(3.1);
  EXPECT_TRUE(pool->BigEnemyTank1->activeSelf());
  EXPECT_FALSE(pool->BigEnemyVan->activeSelf());
}

TEST_F(TrafficTest, BumpPushesTheVehicleAheadThenItDrivesOnAtItsBaseSpeed) {
  StartRun([](engine::SettingsStore& s) { s.SetInt(key::PlayerMaxArmor, 3); });
  EnemyVehicle& v = Vehicle(3);
  GameObject* car = Bullet(tag::Player);
  // The trigger is called directly with the car's collider, so the bump does not depend on where
  // either of them is.
  v.OnTriggerEnter2D(*car->GetComponent<engine::BoxCollider2D>());
  EXPECT_EQ(v.speed, 2.0f);
  // One bump costs one point of armour, from 3 to 2.
  EXPECT_EQ(ui->hud->HealthSlider->value(), 2.0f);
  StepSeconds(1.6);
  // speed is the current value and Speed the vehicle's base. The match is exact, so no random
  // spread is added when the push ends.
  EXPECT_EQ(v.speed, v.Speed);
}

// The car's own guns through a run: its bullets are nothing the physics knows of, yet the
// vehicle ahead takes them, and those that miss go back to their pools past the top.
TEST_F(TrafficTest, TheCarsBulletsStayOutOfThePhysicsYetHitTheVehicleAhead) {
  StartRun();
  EnemyVehicle& ahead = Vehicle(3);  // the car's lane
  ahead.ResetAt(Lanes::X(3), 2.0f);
  const float health = ahead.bulletshits;
  // Held through the 40 frames below and released afterwards, so that the last bullets can leave
  // the screen.
  engine::EventSystem::current()->Press("PlayerMovementSliderObj");
  BulletPooling* pools = BulletPooling::instance.get();
  std::vector<engine::Collider2D*> found;
  int seen = 0;
  for (int i = 0; i < 40; ++i) {
    Step();
    for (const auto& bullet : pools->RegularBullets) {
      if (!bullet || !bullet->activeSelf()) continue;
      ++seen;
      const glm::vec3 at = bullet->transform().position();
      // The mask takes in every layer, so a bullet's collider could not go unnoticed because of
      // the layer it is on.
      engine().physics().OverlapPoint({at.x, at.y}, engine::LayerMask::kEverything, found);
      for (engine::Collider2D* collider : found) {
        EXPECT_NE(&collider->gameObject(), bullet.get()) << "a bullet in the physics";
      }
    }
  }
  // If no bullet had been fired, the checks inside the loop would never have run and the test
  // would pass for nothing.
  EXPECT_GT(seen, 0);
  EXPECT_LT(ahead.bulletshits, health) << "the vehicle ahead was hit";
  engine::EventSystem::current()->Release("PlayerMovementSliderObj");
  for (int i = 0; i < 120; ++i) Step();
  for (const auto& bullet : pools->RegularBullets) {
    EXPECT_FALSE(bullet && bullet->activeSelf())
        << "still flying " << bullet->transform().position().y;
  }
}

}  // namespace
