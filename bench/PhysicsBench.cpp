// Cost of one fixed physics step in a busy play scene.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MemorySettingsStore.h"

namespace {

// Lanes are picked with i % 5, so movers created one after another stand in different lanes.
constexpr float kLanes[] = {-4.2f, -2.14f, 0.0f, 2.14f, 4.2f};
// The road is 25 units long from kBottom to kTop. The 25.0f in the spawn formulas is that same
// span, so the two have to change together.
constexpr float kBottom = -10.0f;
constexpr float kTop = 15.0f;

class HitCounter : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }
  int hits = 0;
};

// The fixed date and seed give each run the same starting conditions. The date text must parse,
// since the result is dereferenced at once.
engine::EngineServices HeadlessServices() {
  engine::EngineServices services;
  services.settings = std::make_unique<engine::MemorySettingsStore>();
  services.clock =
      std::make_unique<engine::ManualClock>(*engine::Clock::Parse("2026/12/23 12:00:00"));
  services.seed = 1;
  return services;
}

// Leaves the collider and the layer to the caller, who reaches the object again through the
// returned body.
engine::Rigidbody2D* AddMover(engine::World& world, glm::vec2 at, glm::vec2 velocity) {
  engine::GameObject* object = world.CreateObject("Mover");
  object->transform().localPosition = glm::vec3(at, 0.0f);
  object->AddComponent<HitCounter>();
  auto* body = object->AddComponent<engine::Rigidbody2D>();
  body->velocity = velocity;
  return body;
}

constexpr int kBulletLayer = 8;

// 300 bullets flying up through 40 vehicles driving down; both wrap round the road. With
// argument 1, bullets are on a layer that ignores itself, as a game would set it up.
void BM_FixedStepBulletsThroughTraffic(benchmark::State& state) {
  engine::Engine engine(HeadlessServices());
  engine::World& world = engine.world();
  if (state.range(0) != 0) engine.physics().IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  std::vector<engine::Rigidbody2D*> movers;
  for (int i = 0; i < 300; ++i) {
    // Bullets are shifted by -0.3, 0 or 0.3 within their lane and spread evenly along the road.
    // For i = 8 that is lane 2.14 plus 0.3, so x = 2.44, and y = -10 + 25 * 8 / 300, about -9.33.
    glm::vec2 at(kLanes[i % 5] + 0.3f * static_cast<float>(i % 3 - 1),
                 kBottom + 25.0f * static_cast<float>(i) / 300.0f);
    engine::Rigidbody2D* bullet = AddMover(world, at, {0.0f, 40.0f});
    bullet->gameObject().layer = kBulletLayer;
    bullet->gameObject().AddComponent<engine::CircleCollider2D>()->radius = 0.12f;
    movers.push_back(bullet);
  }
  for (int i = 0; i < 40; ++i) {
    glm::vec2 at(kLanes[i % 5], kBottom + 25.0f * static_cast<float>(i) / 40.0f);
    engine::Rigidbody2D* vehicle = AddMover(world, at, {0.0f, -4.0f});
    vehicle->gameObject().AddComponent<engine::BoxCollider2D>()->size = {1.4f, 2.6f};
    movers.push_back(vehicle);
  }
  for (auto _ : state) {
    engine.physics().Step();
    for (engine::Rigidbody2D* mover : movers) {
      glm::vec2 p = mover->position();
      // Moving by the road's length, not to its end, keeps the overshoot and so the spacing: 15.4
      // becomes -9.6. The number of bodies on the road stays the same however many iterations run.
      if (p.y > kTop) mover->SetPosition({p.x, p.y - (kTop - kBottom)});
      if (p.y < kBottom) mover->SetPosition({p.x, p.y + (kTop - kBottom)});
    }
  }
  // Summed after the timed loop, so the count costs the measurement nothing. The total is divided
  // by the iterations to compare runs of different length.
  int hits = 0;
  for (engine::Rigidbody2D* mover : movers)
    hits += mover->gameObject().GetComponent<HitCounter>()->hits;
  state.counters["hits/step"] =
      benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FixedStepBulletsThroughTraffic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One mover twice: in the engine and in a bare Box2D world set up as the engine sets its own.
struct Twin {
  engine::Rigidbody2D* engineBody;
  b2Body* bareBody;
};

// Both bodies get the same place, velocity and box, so a difference in step time comes from the
// engine's own work. Size is the full width and height.
Twin AddTwin(engine::World& world, b2World& bare, glm::vec2 at, glm::vec2 velocity, glm::vec2 size,
             bool bullet) {
  engine::Rigidbody2D* body = AddMover(world, at, velocity);
  if (bullet) body->gameObject().layer = kBulletLayer;
  body->gameObject().AddComponent<engine::BoxCollider2D>()->size = size;
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.fixedRotation = true;
  def.position.Set(at.x, at.y);
  def.linearVelocity.Set(velocity.x, velocity.y);
  b2Body* bareBody = bare.CreateBody(&def);
  b2PolygonShape box;
  // Box2D takes half extents: a 1.4 x 2.6 vehicle is passed as 0.7 x 1.3.
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
  b2FixtureDef fixture;
  fixture.shape = &box;
  // A sensor reports overlaps but pushes nothing, so the bodies pass through each other and keep
  // their velocity.
  fixture.isSensor = true;
  if (bullet) {  // bullets ignore bullets, as the engine's layers say
    // Box2D needs each fixture's mask to hold the other's category. Two bullets fail, as 0xFFFD
    // lacks bit 2; a vehicle keeps the defaults, category 1 and a full mask, so it still meets
    // bullets.
    fixture.filter.categoryBits = 2;
    fixture.filter.maskBits = 0xFFFF & ~2;
  }
  // Box2D clones the shape here, so the local box may go out of scope afterwards.
  bareBody->CreateFixture(&fixture);
  return {body, bareBody};
}

// The engine's fixed step beside a bare Box2D world of the same bodies: 36 bullets flying up
// through 12 vehicles, as in a busy run. "ratio" is the engine's time over Box2D's.
void BM_EngineStepBesideBareBox2D(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  engine::Engine engine(HeadlessServices());
  engine.physics().IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  b2World bare(b2Vec2(0.0f, 0.0f));
  // With sleeping off each body is simulated in each step, and with continuous physics off there
  // is no extra time-of-impact pass.
  bare.SetAllowSleeping(false);
  bare.SetContinuousPhysics(false);
  std::vector<Twin> twins;
  for (int i = 0; i < 36; ++i) {
    glm::vec2 at(kLanes[i % 5], kBottom + 25.0f * static_cast<float>(i) / 36.0f);
    twins.push_back(AddTwin(engine.world(), bare, at, {0.0f, 25.0f}, {0.2f, 0.6f}, true));
  }
  for (int i = 0; i < 12; ++i) {
    glm::vec2 at(kLanes[i % 5], kBottom + 25.0f * static_cast<float>(i) / 12.0f);
    twins.push_back(AddTwin(engine.world(), bare, at, {0.0f, -4.0f}, {1.4f, 2.6f}, false));
  }
  Clock::duration engineTime{}, bareTime{};
  for (auto _ : state) {
    // Three clock readings split the iteration into the engine's step and Box2D's. The wrapping
    // below falls outside both sums, though it is part of the time the benchmark library reports.
    auto start = Clock::now();
    engine.physics().Step();
    auto between = Clock::now();
    bare.Step(engine::Time::fixedDeltaTime, 8, 3);
    auto end = Clock::now();
    engineTime += between - start;
    bareTime += end - between;
    for (Twin& twin : twins) {
      glm::vec2 p = twin.engineBody->position();
      // The engine's position decides for both twins, so they wrap in the same iteration. At y =
      // 15.2 the wrap is -25 and the body lands at -9.8.
      float wrap = p.y > kTop ? -(kTop - kBottom) : p.y < kBottom ? kTop - kBottom : 0.0f;
      if (wrap == 0.0f) continue;
      twin.engineBody->SetPosition({p.x, p.y + wrap});
      b2Vec2 q = twin.bareBody->GetPosition();
      // The bare body is shifted from its own position, not set to the engine's, and SetTransform
      // leaves its velocity alone.
      twin.bareBody->SetTransform(b2Vec2(q.x, q.y + wrap), 0.0f);
    }
  }
  // Turns a summed duration into average microseconds per iteration; in the ratio the iteration
  // count cancels out.
  auto us = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["engine_us"] = us(engineTime);
  state.counters["box2d_us"] = us(bareTime);
  state.counters["ratio"] = us(engineTime) / us(bareTime);
}
BENCHMARK(BM_EngineStepBesideBareBox2D)->Unit(benchmark::kMicrosecond);

}  // namespace
