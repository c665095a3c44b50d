// One frame of a game-like scene on the software renderer: a scrolling road of three big
// tiles, sixty vehicles and bullets, and a HUD of twenty labels and panels.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/ManualClock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// With soft set, a border four pixels wide gets half alpha, so the renderer has edges to blend: a
// 130 x 250 car keeps a solid middle of 122 x 242. Without it the whole sprite has the fill's own
// alpha.
std::shared_ptr<Sprite> Box(int w, int h, Rgba fill, bool soft) {
  Bitmap bitmap(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool edge = soft && (x < 4 || y < 4 || x >= w - 4 || y >= h - 4);
      bitmap.Set(x, y, edge ? fill.WithAlpha(0.5f) : fill);
    }
  }
  return Sprite::Make("Box", std::move(bitmap));
}

std::unique_ptr<Engine> MakeEngine() {
  EngineServices services;
  services.settings = std::make_unique<MemorySettingsStore>();
  services.clock = std::make_unique<ManualClock>(LocalTime{});
  return std::make_unique<Engine>(std::move(services));
}

void BuildScene(World& world) {
  world.CreateObject("MainCamera")->AddComponent<Camera>();
  auto road = Box(1080, 1920, Rgba::Hex(0x3A3D42), false);
  for (int i = 0; i < 3; ++i) {
    GameObject* tile = world.CreateObject("Road");
    // The tiles land at y = -16.7, 3.3 and 23.3. Their order of -10 is below the 0 and 1 of the
    // vehicles and bullets.
    tile->transform().localPosition = {0.0f, -20.0f + 20.0f * i + 3.3f, 0.0f};
    tile->AddComponent<SpriteRenderer>(road, -10);
  }
  auto car = Box(130, 250, Rgba::Hex(0xC03030), true);
  auto bullet = Box(20, 60, Rgba::Hex(0xFFD040), true);
  for (int i = 0; i < 60; ++i) {
    GameObject* thing = world.CreateObject(i < 40 ? "Vehicle" : "Bullet");
    // Five columns and twelve rows share no factor, so the 60 things fill 60 different cells and
    // none hides another at the same spot. For i = 13 the column is 3 and the row 1, giving x =
    // 2.1 and y = -7.4.
    thing->transform().localPosition = {-4.2f + (i % 5) * 2.1f, -9.0f + (i % 12) * 1.6f, 0.0f};
    // Nine of the sixty are turned, so the frame also includes rotated drawing.
    if (i % 7 == 0) thing->transform().SetAngleZ(12.0f);
    thing->AddComponent<SpriteRenderer>(i < 40 ? car : bullet, i < 40 ? 0 : 1);
  }
  GameObject* canvas = world.CreateObject("Hud");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 10; ++i) {
    GameObject* panel = world.CreateObject("Panel", canvas);
    // Panels alternate between x = 40 and x = 560 while each goes 90 further in y: panel 3 is at
    // 560, 310.
    panel->AddComponent<RectTransform>()->SetRect(40.0f + (i % 2) * 520, 40.0f + i * 90, 480, 70);
    auto* image = panel->AddComponent<Image>();
    image->color = Rgba::Hex(0x000000, 120);
    image->cornerRadius = 16;
    GameObject* label = world.CreateObject("Label", panel);
    // The label is the panel's child and stretches over it, so it needs no rectangle of its own.
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>("Score " + std::to_string(i * 1234), 44);
    text->bold = i % 2 == 0;
    text->outlineColor = Rgba::Hex(0x000000);
  }
}

// The world is built once and no engine frame is run, so the loop measures drawing alone, of the
// same picture each time.
void BM_GameFrame(benchmark::State& state) {
  auto engine = MakeEngine();
  BuildScene(engine->world());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Canvas::kWidth, Canvas::kHeight, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends this renderer's life before the SDL renderer it draws through is
    // destroyed.
    Renderer renderer(sdl);
    renderer.Render(engine->world());  // textures and glyphs are made once, not per frame
    for (auto _ : state) {
      renderer.Render(engine->world());
      benchmark::ClobberMemory();
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

}  // namespace
