// Start-up and per-frame costs of the game's foundation.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/ManualClock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/SavedStateDefaults.h"
#include "game/scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshDir(const char* name) {
  fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  return dir;
}

// Everything a first launch writes, into a new SQLite file.
void BM_FirstLaunchDefaults(benchmark::State& state) {
  fs::path dir = FreshDir("varrowdeck-bench-defaults");
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    auto store = std::make_unique<engine::SqliteSettingsStore>(dir);
    state.ResumeTiming();
    benchmark::DoNotOptimize(game::SavedStateDefaults::WriteMissing(*store));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_FirstLaunchDefaults)->Unit(benchmark::kMillisecond);

// One committed write, as a slider or a purchase makes it.
void BM_SingleSet(benchmark::State& state) {
  fs::path dir = FreshDir("varrowdeck-bench-set");
  engine::SqliteSettingsStore store(dir);
  int value = 0;
  for (auto _ : state) store.SetInt(game::key::TotalCoins, ++value);
  fs::remove_all(dir);
}
BENCHMARK(BM_SingleSet)->Unit(benchmark::kMicrosecond);

// A headless frame of the menu scene with nothing happening.
void BM_EmptyHeadlessFrame(benchmark::State& state) {
  game::GameManager::ResetFlags();
  engine::EngineServices services;
  services.settings = std::make_unique<engine::MemorySettingsStore>();
  services.clock = std::make_unique<engine::ManualClock>(engine::LocalTime{});
  engine::Engine engine(std::move(services));
  game::GameScenes::Register(engine);
  engine.scenes().LoadNow("Main");
  for (auto _ : state) engine.Frame(1.0 / 60.0);
  game::GameManager::ResetFlags();
}
BENCHMARK(BM_EmptyHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
