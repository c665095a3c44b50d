// A frame of a run as the game builds it: headless (simulation only) and rendered at the full
// 1080 x 1920 canvas on the software renderer.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "GameEngine.h"
#include "Offscreen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Engine.h"
#include "engine/render/CanvasSize.h"
#include "engine/render/FrameSurvey.h"
#include "engine/render/Renderer.h"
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

// A run's frame as a window on the software renderer shows it: surveyed, the parts that differ
// redrawn into a canvas texture in the window's layout, and the canvas copied to a window of
// range(0) x 16/9 pixels (scaled, unless it is the canvas's own size).
void BM_RunWindowFrame(benchmark::State& state) {
  const int w = int(state.range(0)), h = w * 16 / 9;
  TTF_Init();
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(window);
  SDL_Texture* canvas = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                          engine::CanvasSize::kWidth, engine::CanvasSize::kHeight);
  SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
  auto renderer = std::make_unique<engine::Renderer>(sdl);
  engine::FrameSurvey survey(engine::CanvasSize::kWidth, engine::CanvasSize::kHeight);
  auto engine = StartRun();
  auto frame = [&] {
    SDL_SetRenderTarget(sdl, canvas);
    survey.Redraw([&](const SDL_Rect* only) {
      renderer->Render(engine->world(), only, !only || !survey.Covered(*only));
    });
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderCopy(sdl, canvas, nullptr, nullptr);
    SDL_RenderFlush(sdl);
  };
  frame();  // art and glyphs are made on the first frame
  for (auto _ : state) {
    engine->Frame(1.0 / 60.0);
    frame();
  }
  engine.reset();
  renderer.reset();
  SDL_DestroyTexture(canvas);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(window);
  TTF_Quit();
  game::GameManager::ResetFlags();
}
BENCHMARK(BM_RunWindowFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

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
