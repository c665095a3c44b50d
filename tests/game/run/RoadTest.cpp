// The road: tiles of the run's theme that keep covering the view as they recycle, the boost's
// speed, and hurdles that leave the view, free their lane and fit their pictures.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/GameManager.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/run/Hurdles.h"
#include "game/run/TileMovement.h"
#include "game/run/TilesPooling.h"
#include "game/scenes/RoadScenery.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using game::GameManager;
using game::RoadScenery;

// Has to match the engine's fixed step, because speeds are worked out from it: 0.25 units down in
// one step reads as -15.
constexpr float kStep = 1.0f / 60.0f;
constexpr float kViewHalfHeight = 10.0f;
// A speed read back from two float positions about 40 units from the origin.
constexpr float kSpeedTolerance = 1e-3f;

// The road of a run on a headless engine, before its first frame.
class RoadTest : public testing_support::EngineFixture {
 protected:
  RoadTest() {
    // The flags are static, so they are reset both before the road is built and after the test.
    GameManager::ResetFlags();
    RoadScenery::Build(world());
    RoadScenery::RegisterTemplates(engine().templates());
    pooling_ = Object("Road")->GetComponent<game::TilesPooling>();
  }
  ~RoadTest() override { GameManager::ResetFlags(); }

  // The scene's own order, which recycling doesn't change: index 0 stays the same tile for the
  // whole test.
  std::vector<GameObject*> Tiles() const {
    std::vector<GameObject*> tiles;
    for (const auto& tile : pooling_->TilesToPool) tiles.push_back(tile.get());
    return tiles;
  }
  // The strip's current order from bottom to top; a recycled tile moves from the front to the
  // back.
  std::vector<GameObject*> Pooled() const {
    std::vector<GameObject*> tiles;
    for (const auto& tile : pooling_->PooledTiles) tiles.push_back(tile.get());
    return tiles;
  }
  static Rigidbody2D& Body(GameObject* object) { return *object->GetComponent<Rigidbody2D>(); }
  static float Y(GameObject* object) { return Body(object).position().y; }
  // How far the object moved in the last fixed step.
  static float StepSpeed(GameObject* object) {
    return (Body(object).position().y - Body(object).previousPosition().y) / kStep;
  }
  // Stops the strip and lays it out from y upwards, tile by tile.
  void HoldStripAt(float y) {
    for (GameObject* tile : Tiles()) {
      // The speed goes to zero too, or the tiles would drift off the laid-out positions in the
      // next step.
      tile->GetComponent<game::TileMovement>()->speed = 0.0f;
      Body(tile).SetPosition({0.0f, y});
      y += RoadScenery::kTileHeight;
    }
  }

  game::TilesPooling* pooling_ = nullptr;
};

struct ThemeCase {
  int road;
  int expectedTheme;  // 0: the tiles keep the image the scene gave them
};

class RoadThemes : public RoadTest, public testing::WithParamInterface<ThemeCase> {};

TEST_P(RoadThemes, EveryTileShowsTheRoadOfTheRunOrKeepsItsSceneImage) {
  auto sceneImage = engine::Sprite::Make("scene", engine::Bitmap(4, 4));
  for (GameObject* tile : Tiles()) {
    tile->GetComponent<engine::SpriteRenderer>()->sprite = sceneImage;
  }
  GameManager::session.CurrentRoad = GetParam().road;
  Step();

  auto expected =
      GetParam().expectedTheme ? game::SpriteLibrary::Road(GetParam().expectedTheme) : sceneImage;
  for (GameObject* tile : Tiles()) {
    EXPECT_EQ(tile->GetComponent<engine::SpriteRenderer>()->sprite, expected) << tile->name;
  }
  EXPECT_EQ(Pooled(), Tiles());
}

// Only roads 1 to 3 have a picture; 0, 4 and -1 test both sides of that range.
INSTANTIATE_TEST_SUITE_P(Roads, RoadThemes,
                         testing::Values(ThemeCase{1, 1}, ThemeCase{2, 2}, ThemeCase{3, 3},
                                         ThemeCase{0, 0}, ThemeCase{4, 0}, ThemeCase{-1, 0}));

TEST_F(RoadTest, TheBottomTileThatReachesTheZoneSnapsOnTopOfTheStrip) {
  // The pool is filled in this step, so the strip can only be laid out by hand afterwards.
  Step();
  HoldStripAt(0.0f);
  // Lower the zone onto the bottom tile only.
  Object("RemoveTile")->transform().SetPosition({0.0f, -9.0f, 0.0f});
  const std::vector<GameObject*> tiles = Tiles();
  tiles[0]->transform().localPosition.z = 1.0f;  // a recycled tile comes back flat on the road
  // Ends as soon as another tile is at the front. Five steps are ample, as the zone already
  // touches the tile.
  for (int frame = 0; frame < 5 && Pooled().front() == tiles[0]; ++frame) Step();

  EXPECT_FLOAT_EQ(Y(tiles[0]), 57.45f);
  EXPECT_EQ(Body(tiles[0]).previousPosition(), Body(tiles[0]).position()) << "it must not slide";
  EXPECT_EQ(tiles[0]->transform().position().z, 0.0f);
  // The other two are compared exactly: with the strip held, recycling one tile must not shift its
  // neighbours at all.
  EXPECT_EQ(Y(tiles[1]), RoadScenery::kTileHeight);
  EXPECT_EQ(Y(tiles[2]), 2 * RoadScenery::kTileHeight);
  EXPECT_EQ(Pooled(), (std::vector<GameObject*>{tiles[1], tiles[2], tiles[0]}));
}

// A minute of driving, with a boost in the middle: the strip never opens a gap or leaves the view
// uncovered, whichever tile is at the bottom.
TEST_F(RoadTest, TheStripKeepsCoveringTheViewOverManyRecycles) {
  const float half = RoadScenery::kTileHeight / 2;
  int recycles = 0;
  GameObject* bottom = nullptr;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    GameManager::session.BoostIsOn = frame >= 20 * 60 && frame < 40 * 60;
    Step();
    const std::vector<GameObject*> pooled = Pooled();
    ASSERT_EQ(pooled.size(), 3u);
    for (size_t i = 1; i < pooled.size(); ++i) {
      ASSERT_NEAR(Y(pooled[i]) - Y(pooled[i - 1]), RoadScenery::kTileHeight, 0.01f)
          << "frame " << frame;
    }
    ASSERT_LE(Y(pooled.front()) - half, -kViewHalfHeight) << "frame " << frame;
    ASSERT_GE(Y(pooled.back()) + half, kViewHalfHeight) << "frame " << frame;
    if (bottom && pooled.front() != bottom) ++recycles;
    bottom = pooled.front();
  }
  // 20 s at 25 and 40 s at 15 is 1100 units of road.
  EXPECT_NEAR(recycles, 1100 / RoadScenery::kTileHeight, 1.5);
}

TEST_F(RoadTest, BoostSpeedsEveryTileUpAtTheSameStepButNotTheHurdles) {
  Tiles()[1]->GetComponent<game::TileMovement>()->speed = 10.0f;
  GameObject* hurdle = engine::Instantiate(game::tpl::AsphaltHurdle, {0.0f, 5.0f, 0.0f});
  Step(2);
  auto expectSpeeds = [&](float first, float second, const char* when) {
    std::vector<GameObject*> tiles = Tiles();
    EXPECT_NEAR(StepSpeed(tiles[0]), first, kSpeedTolerance) << when;
    EXPECT_NEAR(StepSpeed(tiles[1]), second, kSpeedTolerance) << when;
    EXPECT_NEAR(StepSpeed(tiles[2]), first, kSpeedTolerance) << when;
    EXPECT_NEAR(StepSpeed(hurdle), -5.0f, kSpeedTolerance) << when;
  };
  expectSpeeds(-15.0f, -10.0f, "before the boost");
  GameManager::session.BoostIsOn = true;
  Step();
  expectSpeeds(-25.0f, -25.0f, "first step of the boost");
  GameManager::session.BoostIsOn = false;
  Step();
  expectSpeeds(-15.0f, -10.0f, "first step after the boost");
}

// Five lanes each holding a parked stand-in vehicle, so a freed lane shows.
class HurdleTest : public RoadTest {
 protected:
  HurdleTest() {
    GameObject* holder = engine::CreateObject("EnemyVehiclePooling");
    pool_ = holder->AddComponent<game::EnemyVehiclePooling>();
    // Stopped before any step runs, so the lanes hold just the vehicles parked below.
    pool_->StopCoroutine(game::method::startinsvehicle);
    for (int lane = 1; lane <= game::Lanes::kCount; ++lane) {
      GameObject* vehicle = engine::CreateObject("Lane" + std::to_string(lane) + "Vehicle");
      vehicle->transform().SetPosition({game::Lanes::X(lane), kParkedY, 0.0f});
      // Lanes count from 1, the pool's lists from 0.
      pool_->LaneLists[lane - 1] = {vehicle};
      pool_->CurrentVehicle[lane - 1] = 1;
      parked_.push_back(vehicle);
    }
  }
  // Just above the vehicle removal zone, which it touches within a few steps.
  GameObject* HurdleAt(float x) {
    return engine::Instantiate(game::tpl::SnowHurdle, {x, -12.2f, 0.0f});
  }
  // The lanes whose vehicle was sent off or replaced.
  std::vector<int> FreedLanes() const {
    std::vector<int> lanes;
    for (int lane = 1; lane <= game::Lanes::kCount; ++lane) {
      GameObject* vehicle = parked_[lane - 1];
      // An untouched vehicle still has the exact height it was given, so comparing floats for
      // equality works here. parked_ keeps the original vehicles even if the pool puts another
      // into the lane.
      bool untouched = vehicle->activeSelf() && vehicle->transform().position().y == kParkedY;
      if (!untouched) lanes.push_back(lane);
    }
    return lanes;
  }

  // Far below the road and the removal zone, so nothing that drives there meets the parked
  // vehicles.
  static constexpr float kParkedY = -100.0f;
  game::EnemyVehiclePooling* pool_ = nullptr;
  std::vector<GameObject*> parked_;
};

struct LaneCase {
  float x;
  std::vector<int> freed;
};

class HurdleLanes : public HurdleTest, public testing::WithParamInterface<LaneCase> {};

TEST_P(HurdleLanes, LeavingTheViewDisarmsItThenHalfASecondLaterFreesItsLaneAndRemovesIt) {
  engine::Ref<GameObject> hurdle = HurdleAt(GetParam().x);
  auto* hurdles = hurdle->GetComponent<game::Hurdles>();
  int frames = 0;
  while (hurdles->Speed != hurdles->BottomOffscreenSpeed && frames++ < 60) Step();
  // When the loop gives up, frames has already gone past 60, so this check tells a timeout from a
  // hurdle that arrived.
  ASSERT_LT(frames, 60) << "never reached the removal zone";
  EXPECT_FALSE(hurdle->GetComponent<engine::BoxCollider2D>()->enabled());
  // The speed changed during the last step; one more gives a full step at the new speed to
  // measure.
  Step();
  EXPECT_NEAR(StepSpeed(hurdle.get()), -7.0f, kSpeedTolerance);

  // With a delay of half a second, or 30 steps, one has already passed and this adds 28. The
  // hurdle must still be there after 29 and gone after the one that follows.
  StepSeconds(game::Hurdles::kDestroyDelay - 2 * kStep);
  ASSERT_TRUE(hurdle);
  EXPECT_TRUE(FreedLanes().empty());
  Step();
  EXPECT_FALSE(hurdle);
  EXPECT_EQ(FreedLanes(), GetParam().freed);
}

// An x of 1.0 belongs to no lane, so that hurdle is removed without freeing one.
INSTANTIATE_TEST_SUITE_P(Lanes, HurdleLanes,
                         testing::Values(LaneCase{game::Lanes::X(4), {4}}, LaneCase{1.0f, {}},
                                         LaneCase{game::Lanes::X(1), {1}}));

TEST_F(HurdleTest, ASecondContactWithinHalfASecondRemovesItAtOnce) {
  engine::Ref<GameObject> hurdle = HurdleAt(game::Lanes::X(2));
  auto* box = hurdle->GetComponent<engine::BoxCollider2D>();
  int frames = 0;
  while (box->enabled() && frames++ < 60) Step();
  ASSERT_TRUE(hurdle->GetComponent<game::Hurdles>()->IsInvoking(game::method::DestroyM));

  // The first contact switched the collider off; switching it on again makes the zone report a new
  // contact while the delayed removal is still pending.
  box->SetEnabled(true);
  Step(2);  // the new enter is reported in the step after the overlap starts
  EXPECT_FALSE(hurdle);
  // The early removal still has to free the lane, or it would stay blocked.
  EXPECT_EQ(FreedLanes(), std::vector<int>{2});
}

TEST_F(RoadTest, EachHurdleTemplateIsABarrierWhoseBodyFitsItsPicture) {
  const std::pair<const char*, int> templates[] = {
      {game::tpl::AsphaltHurdle, 1}, {game::tpl::OffroadHurdle, 2}, {game::tpl::SnowHurdle, 3}};
  for (const auto& [name, theme] : templates) {
    GameObject* hurdle = engine::Instantiate(name, {game::Lanes::X(3), 4.0f, 0.0f});
    ASSERT_NE(hurdle, nullptr) << name;
    EXPECT_EQ(hurdle->tag, game::tag::Hurdle);
    EXPECT_NE(hurdle->GetComponent<game::Hurdles>(), nullptr);
    auto* image = hurdle->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(image->sprite, game::SpriteLibrary::Hurdle(theme)) << name;
    EXPECT_GT(image->sortingOrder, RoadScenery::kRoadOrder);
    glm::vec2 body = hurdle->GetComponent<engine::BoxCollider2D>()->size;
    glm::vec2 picture = image->sprite->size();
    // The body may not stick out of the picture on either axis, and must be wider than three
    // quarters of it: a picture 2 units wide needs a body over 1.5.
    EXPECT_TRUE(body.x <= picture.x && body.y <= picture.y) << name;
    EXPECT_GT(body.x, picture.x * 0.75f) << name << " must still block its lane";
  }
}

}  // namespace
