// A frame of the effects demonstration while it plays by itself, three seconds in (the bending
// beam held on a target, sparks and streaks flying): headless, and rendered at the full canvas
// on the software renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameEngine.h"
#include "Offscreen.h"
#include "game/core/GameManager.h"

namespace {

std::unique_ptr<engine::Engine> StartEffects() { return GameEngine("Effects", 3 * 60); }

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
