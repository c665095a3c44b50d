// A frame of the effects demonstration while it plays by itself, three seconds in (the bending
// beam held on a target, sparks and streaks flying): headless, and rendered at the full canvas
// on the software renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "Offscreen.h"
#include "engine/core/Engine.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/scenes/GameScenes.h"

namespace {

std::unique_ptr<engine::Engine> StartEffects() {
  game::GameManager::ResetFlags();
  engine::EngineServices services;
  services.settings = std::make_unique<engine::MemorySettingsStore>();
  services.clock = std::make_unique<engine::ManualClock>(engine::LocalTime{});
  auto engine = std::make_unique<engine::Engine>(std::move(services));
  game::GameScenes::Register(*engine);
  // Where the app feeds input, so that the demonstration's own play reaches the gun.
  engine->SetInputHook([] {
    if (auto* events = engine::EventSystem::current()) {
      events->Tick(engine::Time::unscaledDeltaTime);
    }
  });
  engine->scenes().LoadNow("Effects");
  for (int i = 0; i < 3 * 60; ++i) engine->Frame(1.0 / 60.0);
  return engine;
}

// Argument 1 also renders.
void BM_EffectsFrame(benchmark::State& state) {
  std::unique_ptr<bench::Offscreen> screen;
  if (state.range(0)) screen = std::make_unique<bench::Offscreen>();
  auto engine = StartEffects();
  if (screen) screen->Render(engine->world());  // art and glyphs are made on the first frame
  for (auto _ : state) {
    engine->Frame(1.0 / 60.0);
    if (screen) screen->Render(engine->world());
  }
  engine.reset();
  game::GameManager::ResetFlags();
}
BENCHMARK(BM_EffectsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
