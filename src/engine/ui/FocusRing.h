#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Draws the ring round the control that keys and the pad have in focus, while it shows.
// It lives on a canvas of its own over every other.
class FocusRing : public Graphic {
 public:
  static constexpr int kCanvasOrder = 1 << 20;
  static constexpr float kThickness = 8.0f;
  static constexpr float kGap = 6.0f;

  void Draw(Renderer& renderer, const RectTransform::Space& space) override;
};

}  // namespace engine
