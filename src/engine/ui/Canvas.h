#pragma once

#include <SDL.h>

#include "engine/core/Behaviour.h"

namespace engine {

// Marks the root of a UI tree. Its rect is the whole reference canvas; canvases draw over the
// world, in sortingOrder. A canvas inside another is drawn on its own, by its own order.
class Canvas : public Behaviour {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  static SDL_FRect FullRect() { return {0.0f, 0.0f, float(kWidth), float(kHeight)}; }

  int sortingOrder = 0;
  // Covers everything below it: keys and pad reach no control on a canvas under it.
  bool modal = false;
};

}  // namespace engine
