#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

// Where a UI element sits in its parent's rect, in canvas pixels with the origin top-left and
// y down. Anchors are fractions of the parent rect; the pivot is a fraction of the element's own
// rect; anchoredPosition moves the pivot away from its anchor point and sizeDelta is the size
// beyond the anchors' span. The object's localScale scales the element and its children about
// the pivot. An element whose parent has no RectTransform (or is a Canvas) lays out in the
// whole canvas.
class RectTransform : public Component {
 public:
  // A final rect and the scale everything inside it is drawn with.
  struct Space {
    SDL_FRect rect;
    glm::vec2 scale{1.0f, 1.0f};
  };

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // A fixed rect at (x, y) from the parent's top-left corner.
  void SetRect(float x, float y, float width, float height);
  // Stretches over the parent, keeping the given margins.
  void SetInsets(float left, float top, float right, float bottom);
  void Stretch() { SetInsets(0, 0, 0, 0); }

  // The rect on the canvas, as drawn.
  SDL_FRect Rect() const { return FinalSpace().rect; }
  Space FinalSpace() const;
  // This element placed inside a parent's space.
  Space Place(const Space& parent) const;

  static Space CanvasSpace();
};

}  // namespace engine
