/*
 * Checks that the pictures of traffic vary without touching play: paints change between showings,
 * a hit lights a glow for a moment, and none of it uses up the game's random numbers. The tests
 * reach vehicles through the pool's lane lists, indexed by lane and then by template, and show or
 * hide them with SetActive, since showing a vehicle is what gives it its paint. StartRun must come
 * first, as it fetches the pool of the current run.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/effects/HitFlash.h"
#include "game/effects/ScreenShake.h"
#include "game/enemies/BossWreck.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/scenes/TrafficTemplates.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using namespace game;

class TrafficLooksTest : public testing_support::GameFixture {
 protected:
  void StartRun() {
    StartRunPastTutorial();
    pool = EnemyVehiclePooling::instance.get();
  }
  static engine::SpriteRenderer& Look(GameObject& vehicle) {
    return *vehicle.GetComponent<engine::SpriteRenderer>();
  }
  // Searches the direct children only, by name, and gives nullptr when there is no glow, so the
  // caller asserts on it before use.
  static engine::SpriteRenderer* Glow(GameObject& vehicle) {
    for (engine::Transform* child : vehicle.transform().children()) {
      if (child->gameObject().name == "HitGlow") {
        return child->gameObject().GetComponent<engine::SpriteRenderer>();
      }
    }
    return nullptr;
  }
  // "traffic2-4": the kind of picture, and the paint after the dash.
  static std::string KindOf(const engine::SpriteRenderer& look) {
    // The cut is at the first dash, so "traffic2-4" gives "traffic2". A name with no dash comes
    // back whole, because substr accepts npos as a length.
    const std::string& name = look.sprite->name();
    return name.substr(0, name.find('-'));
  }
  void Hit(EnemyVehicle& traffic, const char* bulletTag) { traffic.TakeBullet(*Tagged(bulletTag)); }

  EnemyVehiclePooling* pool = nullptr;
};

TEST_F(TrafficLooksTest, EachShowingWearsAnotherPaintOfTheSameKind) {
  StartRun();
  // The opening wave: one vehicle a lane, and no two alike.
  StepSeconds(5.0);
  // The set compares sprite pointers, so two vehicles sharing one sprite count once and the size
  // falls below the number shown.
  std::set<std::shared_ptr<engine::Sprite>> onTheRoad;
  int shown = 0;
  for (const auto& lane : pool->LaneLists) {
    for (const auto& vehicle : lane) {
      if (!vehicle->activeSelf()) continue;
      ++shown;
      onTheRoad.insert(Look(*vehicle).sprite);
    }
  }
  // With fewer than two vehicles on the road the comparison below would prove nothing.
  ASSERT_GE(shown, 2);
  EXPECT_EQ(onTheRoad.size(), size_t(shown)) << "the road never looks cloned";

  // Shown again and again, every copy keeps its kind, its values and its size, and its kind's
  // paints take turns.
  std::set<std::string> kinds;
  // The same k indexes the templates and every lane's list, so this relies on each lane holding
  // its vehicles in template order.
  for (size_t k = 0; k < TrafficTemplates::Vehicles().size(); ++k) {
    SCOPED_TRACE(TrafficTemplates::Vehicles()[k]);
    const std::string kind = KindOf(Look(*pool->LaneLists[0][k]));
    EXPECT_TRUE(kinds.insert(kind).second) << "each template has its own kind of picture";
    // Gathered over all lanes for one template, so the three paints required below may come from
    // different copies.
    std::set<std::string> paints;
    for (const auto& lane : pool->LaneLists) {
      GameObject& vehicle = *lane[k];
      const auto& traffic = *vehicle.GetComponent<EnemyVehicle>();
      const int score = traffic.KillScoreOfThis;
      const float health = traffic.DestroyMeAfterBullets, speed = traffic.Speed;
      const glm::vec2 size = Look(vehicle).sprite->size();
      for (int showing = 0; showing < 3; ++showing) {
        vehicle.SetActive(false);
        vehicle.SetActive(true);
        EXPECT_EQ(KindOf(Look(vehicle)), kind);
        EXPECT_EQ(Look(vehicle).sprite->size(), size);
        paints.insert(Look(vehicle).sprite->name());
      }
      EXPECT_EQ(traffic.KillScoreOfThis, score);
      EXPECT_EQ(traffic.DestroyMeAfterBullets, health);
      EXPECT_EQ(traffic.Speed, speed);
    }
    EXPECT_GE(paints.size(), 3u);
  }
}

TEST_F(TrafficLooksTest, AHitThatDoesNotKillLightsTheVehicleUpForAMoment) {
  StartRun();
  GameObject& vehicle = *pool->LaneLists[2][0];
  vehicle.SetActive(true);
  auto& traffic = *vehicle.GetComponent<EnemyVehicle>();
  Step();
  traffic.ResetAt(Lanes::X(3), 5.0f);
  engine::SpriteRenderer* glow = Glow(vehicle);
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->enabled());

  Hit(traffic, tag::RBullet);
  ASSERT_TRUE(vehicle.activeSelf());
  EXPECT_TRUE(glow->enabled());
  EXPECT_TRUE(glow->additive);
  EXPECT_EQ(glow->sprite, Look(vehicle).sprite) << "its own picture, lit";
  Step();
  // One frame after the hit the alpha must already be below its brightest, which shows a fade and
  // not a plain on and off.
  const uint8_t fading = glow->color.a;
  EXPECT_LT(fading, HitFlash::kBrightest);
  // One frame has already passed, so a full kLength more surely runs beyond the end of the flash.
  StepSeconds(HitFlash::kLength);
  EXPECT_FALSE(glow->enabled()) << "only a moment";

  // A kill hides the vehicle with its glow; shown again, it is not lit.
  Hit(traffic, tag::RBullet);
  while (vehicle.activeSelf()) Hit(traffic, tag::MBullet);
  vehicle.SetActive(true);
  EXPECT_FALSE(glow->enabled());
}

// Looks may vary, but never the run: paints, blasts, a wreck and a shake draw nothing from the
// game's random stream, so a seed plays the same game with them as without.
TEST_F(TrafficLooksTest, LooksDrawNothingFromTheGamesRandomStream) {
  StartRun();
  // Three scripted draws are queued and nothing below may take one. A single draw by any of these
  // effects would leave two and fail the last check.
  random().Script({0.25f, 0.5f, 0.75f});
  for (const auto& lane : pool->LaneLists) {
    for (const auto& vehicle : lane) {
      vehicle->SetActive(true);
      vehicle->SetActive(false);
    }
  }
  for (const char* blast : {tpl::Explosion2, tpl::ExplosionTank, BossWreck::kBlast}) {
    ASSERT_NE(engine::Instantiate(blast, {1.0f, 2.0f, 0.0f}), nullptr) << blast;
  }
  GameObject* boss = pool->BigEnemyTank1.get();
  ASSERT_NE(BossWreck::Leave(*boss), nullptr);
  ScreenShake::Kick(1.0f);
  EXPECT_EQ(random().ScriptedLeft(), 3u);
}

}  // namespace
