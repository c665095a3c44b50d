#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A headless engine drawing into a canvas-sized surface through the software renderer, under
// a camera at the origin with the default view: 96 canvas pixels to a world unit.
class OffscreenFixture : public EngineFixture {
 protected:
  static constexpr engine::Rgba kBackground = engine::Rgba::Hex(0x000000);

  OffscreenFixture();
  ~OffscreenFixture() override;

  void Draw() { renderer_->Render(world()); }
  engine::Rgba Pixel(glm::vec2 canvas) const;
  // The pixel under a world point.
  engine::Rgba PixelAt(glm::vec2 world) const;
  engine::Camera& camera() { return *camera_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Camera* camera_ = nullptr;
};

}  // namespace testing_support
