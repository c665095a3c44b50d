#pragma once

#include <SDL.h>

#include "engine/core/Behaviour.h"
#include "engine/render/WindowLayout.h"

namespace engine {

class Renderer;

// A bar beside the canvas as a side view sees it: its rectangle in window pixels and the
// canvas' scale, by which canvas sizes become window pixels (text made at the scaled size stays
// crisp).
struct SideSpace {
  WindowLayout::Side side;
  SDL_Rect rect;
  float scale;
};

// Something drawn in the bars beside the canvas when the window is wider than the canvas' shape,
// in sortingOrder, over the bar's black. It never reaches the canvas: the bar clips it. Drawn
// when enabled and its object is active in the hierarchy; asked every shown frame, without
// drawing, what it would draw, and redrawn only where that changed, so a view need not say when
// it changes.
class SideView : public Behaviour {
 public:
  int sortingOrder = 0;

  virtual void Draw(Renderer& renderer, const SideSpace& space) = 0;
};

}  // namespace engine
