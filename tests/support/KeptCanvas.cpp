/*
 * Renders the same frame by patches and as a whole into two separate surfaces, then compares their
 * pixels, so a change the survey missed shows up as a differing row.
 */
#include "support/KeptCanvas.h"

#include <cstring>

#include "engine/ui/Canvas.h"

namespace testing_support {

using engine::Canvas;

KeptCanvas::Target::Target() {
  surface = SDL_CreateRGBSurfaceWithFormat(0, Canvas::kWidth, Canvas::kHeight, 32,
                                           SDL_PIXELFORMAT_ARGB8888);
  sdl = SDL_CreateSoftwareRenderer(surface);
  renderer = std::make_unique<engine::Renderer>(sdl);
}

KeptCanvas::Target::~Target() {
  // Torn down in reverse of construction: the engine's renderer uses sdl, which in turn draws into
  // the surface.
  renderer.reset();
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

KeptCanvas::KeptCanvas() : survey_(Canvas::kWidth, Canvas::kHeight) {}

engine::FrameSurvey::Parts KeptCanvas::Draw(engine::World& world) {
  // Where the frame's opaque drawing covers a part, no background is filled in: as in a window.
  auto changed = survey_.Redraw([&](const SDL_Rect* only) {
    // A null part gets its background in every case.
    kept_.renderer->Render(world, only, !only || !survey_.Covered(*only));
  });
  whole_.renderer->Render(world);
  return changed;
}

int KeptCanvas::FirstDifferentRow() const {
  // ARGB8888 takes four bytes a pixel. Only these bytes are compared, since the pitch may add
  // padding to a row.
  const size_t row = size_t(Canvas::kWidth) * 4;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    const auto* kept =
        static_cast<const uint8_t*>(kept_.surface->pixels) + y * kept_.surface->pitch;
    const auto* whole =
        static_cast<const uint8_t*>(whole_.surface->pixels) + y * whole_.surface->pitch;
    if (std::memcmp(kept, whole, row) != 0) return y;
  }
  return -1;
}

}  // namespace testing_support
