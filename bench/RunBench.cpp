// A frame of a run as the game builds it: headless (simulation only) and rendered at the full
// 1080 x 1920 canvas on the software renderer.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "GameEngine.h"
#include "Offscreen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/enemies/BossEnemy.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/player/PlayerManager.h"
#include "game/state/RunState.h"

namespace {

// A run past its tutorial, one second in.
std::unique_ptr<engine::Engine> StartRun() {
  return GameEngine("Play", 60, [](engine::SettingsStore& store) {
    store.SetString(game::key::IsPlayTutorial, "No");
    store.SetInt(game::key::CurrentCar, 2);
    store.SetInt(game::key::CurrentDrone, 3);
    store.SetInt(game::key::CurrentMainWeaponUpgrade, 11);
    store.SetString(game::key::IsSideWeaponUpgraded, "Yes");
    store.SetString(game::key::IsTopGunUpgraded, "Yes");
    store.SetInt(game::key::PlayerMaxArmor, 1000000);  // nothing ends the measured run
  });
}

// Frames of play: a hurdle or a missile takes any armour, and what follows is the results
// screen, so a run that ends is replaced by a fresh one, untimed.
void BM_RunHeadlessFrame(benchmark::State& state) {
  auto engine = StartRun();
  auto* run = engine->world().FindObjectOfType<game::RunState>();
  int64_t runs = 1;
  for (auto _ : state) {
    engine->Frame(1.0 / 60.0);
    if (run->GetHealth() > 0) continue;
    state.PauseTiming();
    engine.reset();
    engine = StartRun();
    run = engine->world().FindObjectOfType<game::RunState>();
    ++runs;
    state.ResumeTiming();
  }
  state.counters["runs"] = double(runs);
  engine.reset();
  game::GameManager::ResetFlags();
}
BENCHMARK(BM_RunHeadlessFrame)->Unit(benchmark::kMicrosecond);

// The car firing with everything it has; it cannot be hit, so the measured run never ends in a
// game over.
void FireAtWill(engine::Engine& engine) {
  if (auto* events = engine::EventSystem::current()) events->Press("PlayerMovementSliderObj");
  if (auto* car = engine.world().FindObjectOfType<game::PlayerManager>()) {
    car->gameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  }
}

// Five lanes of traffic, the car firing its heaviest volleys with the drone and top gun.
void BM_RunFullTrafficFrame(benchmark::State& state) {
  auto engine = StartRun();
  FireAtWill(*engine);
  for (int i = 0; i < 6 * 60; ++i) engine->Frame(1.0 / 60.0);
  int bullets = 0;
  for (const auto& object : engine->world().objects()) {
    bullets += object->activeInHierarchy() && object->name == "RegularBullet";
  }
  state.counters["bullets"] = bullets;
  for (auto _ : state) engine->Frame(1.0 / 60.0);
  engine.reset();
  game::GameManager::ResetFlags();
}
BENCHMARK(BM_RunFullTrafficFrame)->Unit(benchmark::kMicrosecond);

void BM_RunRenderedFrame(benchmark::State& state) {
  bench::Offscreen screen;
  auto engine = StartRun();
  screen.Render(engine->world());  // art and glyphs are made on the first frame
  for (auto _ : state) {
    engine->Frame(1.0 / 60.0);
    screen.Render(engine->world());
  }
  engine.reset();
  game::GameManager::ResetFlags();
}
BENCHMARK(BM_RunRenderedFrame)->Unit(benchmark::kMillisecond);

// The helicopter hovering and firing its volleys, the car firing back through the traffic;
// argument 1 also renders.
void BM_BossFightFrame(benchmark::State& state) {
  std::unique_ptr<bench::Offscreen> screen;
  if (state.range(0)) screen = std::make_unique<bench::Offscreen>();
  auto engine = StartRun();
  FireAtWill(*engine);
  if (auto* boss = game::EnemyVehiclePooling::instance->BigEnemyHeli.get()) {
    boss->SetActive(true);
    // Health enough that the measured fight never ends.
    engine->Frame(1.0 / 60.0);
    boss->GetComponent<game::BossEnemy>()->EnemyHealth->SetMaxValue(1e9f);
    boss->GetComponent<game::BossEnemy>()->EnemyHealth->SetValue(1e9f);
  }
  for (int i = 0; i < 8 * 60; ++i) engine->Frame(1.0 / 60.0);
  if (screen) screen->Render(engine->world());
  for (auto _ : state) {
    engine->Frame(1.0 / 60.0);
    if (screen) screen->Render(engine->world());
  }
  engine.reset();
  game::GameManager::ResetFlags();
}
BENCHMARK(BM_BossFightFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
