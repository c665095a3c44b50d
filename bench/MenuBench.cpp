// A frame of the menu as the game builds it, with the key timer counting and the banner up:
// headless, and rendered at the full canvas on the software renderer, on the main panel and in
// the garage; and a still main panel as a window draws it.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameEngine.h"
#include "Offscreen.h"
#include "engine/core/ManualClock.h"
#include "engine/render/FrameSurvey.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"

namespace {

std::unique_ptr<engine::Engine> OpenMenu() {
  return GameEngine("Main", 3 * 60, [](engine::SettingsStore& store) {
    store.SetString(game::key::IsMainTutorial, "No");
    store.SetInt(game::key::TotalKeys, 3);
  });
}

// Argument 0: headless; rendered: 1 the main panel, 2 the garage, 3 a pop-up over the main panel.
void BM_MenuFrame(benchmark::State& state) {
  std::unique_ptr<bench::Offscreen> screen;
  if (state.range(0)) screen = std::make_unique<bench::Offscreen>();
  auto engine = OpenMenu();
  if (auto* events = engine::EventSystem::current()) {
    events->Click("CloseAd");
    if (state.range(0) != 3) events->Click("LetsGo");
    if (state.range(0) == 2) events->Click("OnUpgradeCarPressed");
  }
  engine->Frame(1.0 / 60.0);
  if (screen) screen->Render(engine->world());
  for (auto _ : state) {
    engine->Frame(1.0 / 60.0);
    if (screen) screen->Render(engine->world());
  }
  engine.reset();
  game::GameManager::ResetFlags();
}
BENCHMARK(BM_MenuFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A frame of the main panel at rest as a window plays it: surveyed, and the kept canvas redrawn
// only where it changed, which is the key timer's label once a second.
void BM_StillMenuFrame(benchmark::State& state) {
  bench::Offscreen screen;
  auto engine = OpenMenu();
  if (auto* events = engine::EventSystem::current()) {
    events->Click("CloseAd");
    events->Click("LetsGo");
  }
  auto& clock = dynamic_cast<engine::ManualClock&>(engine->clock());
  engine::FrameSurvey survey(1080, 1920);
  // The first frame makes the textures (and draws art whose pixels only a texture kept): it is
  // the launch's, not a frame at rest.
  survey.Redraw([&](const SDL_Rect* only) { screen.Render(engine->world(), only); });
  for (auto _ : state) {
    engine->Frame(1.0 / 60.0);
    clock.Advance(1.0 / 60.0);
    survey.Redraw([&](const SDL_Rect* only) { screen.Render(engine->world(), only); });
  }
  engine.reset();
  game::GameManager::ResetFlags();
}
BENCHMARK(BM_StillMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
