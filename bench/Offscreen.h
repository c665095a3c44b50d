/*
 * Gives the benchmarks a 1080 x 1920 drawing target in memory, with SDL_ttf started for as long as
 * the object lives, so a world can be rendered without a window.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace bench {

// The software renderer drawing into an off-screen canvas-sized surface.
class Offscreen {
 public:
  Offscreen() {
    TTF_Init();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<engine::Renderer>(sdl_, 1080, 1920);
  }
  ~Offscreen() {
    // Teardown runs backwards through the constructor: the engine renderer was built on sdl_, and
    // sdl_ draws into surface_.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  void Render(engine::World& world, const SDL_Rect* only = nullptr) {
    renderer_->Render(world, only);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace bench
