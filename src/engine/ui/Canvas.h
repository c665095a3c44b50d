#pragma once

#include <SDL.h>

#include "engine/render/CanvasSize.h"
#include "engine/render/ScreenGraphic.h"

namespace engine {

// Marks the root of a UI tree. Its rect is the whole reference canvas; canvases draw over the
// world, in sortingOrder. A canvas inside another is drawn on its own, by its own order.
class Canvas : public ScreenGraphic {
 public:
  static constexpr int kWidth = CanvasSize::kWidth;
  static constexpr int kHeight = CanvasSize::kHeight;

  static SDL_FRect FullRect() { return {0.0f, 0.0f, float(kWidth), float(kHeight)}; }

  // Covers everything below it: keys and pad reach no control on a canvas under it.
  bool modal = false;

  // Its elements depth first, parents under children.
  void Draw(Renderer& renderer) override;
};

}  // namespace engine
