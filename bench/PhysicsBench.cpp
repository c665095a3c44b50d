// Cost of one fixed physics step in a busy play scene.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/ManualClock.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MemorySettingsStore.h"

namespace {

constexpr float kLanes[] = {-4.2f, -2.14f, 0.0f, 2.14f, 4.2f};
constexpr float kBottom = -10.0f;
constexpr float kTop = 15.0f;

class HitCounter : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }
  int hits = 0;
};

engine::EngineServices HeadlessServices() {
  engine::EngineServices services;
  services.settings = std::make_unique<engine::MemorySettingsStore>();
  services.clock =
      std::make_unique<engine::ManualClock>(*engine::Clock::Parse("2026/12/23 12:00:00"));
  services.seed = 1;
  return services;
}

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
      if (p.y > kTop) mover->SetPosition({p.x, p.y - (kTop - kBottom)});
      if (p.y < kBottom) mover->SetPosition({p.x, p.y + (kTop - kBottom)});
    }
  }
  int hits = 0;
  for (engine::Rigidbody2D* mover : movers)
    hits += mover->gameObject().GetComponent<HitCounter>()->hits;
  state.counters["hits/step"] =
      benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FixedStepBulletsThroughTraffic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
