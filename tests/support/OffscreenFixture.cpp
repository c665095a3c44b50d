/*
 * Draws the test's world into memory and reads single pixels back, so rendering can be checked
 * without a window. PixelAt goes through the camera made in the constructor to turn a world point
 * into a canvas position for Pixel.
 */
#include "support/OffscreenFixture.h"

#include "engine/ui/Canvas.h"

namespace testing_support {

OffscreenFixture::OffscreenFixture() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, engine::Canvas::kWidth, engine::Canvas::kHeight, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  renderer_ = std::make_unique<engine::Renderer>(sdl_);
  camera_ = world().CreateObject("MainCamera")->AddComponent<engine::Camera>();
  camera_->backgroundColor = kBackground;
}

OffscreenFixture::~OffscreenFixture() {
  renderer_.reset();
  SDL_DestroyRenderer(sdl_);
  SDL_FreeSurface(surface_);
}

engine::Rgba OffscreenFixture::Pixel(glm::vec2 at) const {
  // The cast drops the fraction, so 12.9 reads column 12; points off the canvas give a default
  // colour below.
  int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  engine::Rgba c;
  SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

engine::Rgba OffscreenFixture::PixelAt(glm::vec2 world) const {
  return Pixel(camera_->WorldToCanvas(world));
}

}  // namespace testing_support
