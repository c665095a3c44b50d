#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Bitmap.h"

namespace engine {

// Orthographic view of the world onto the 1080x1920 canvas. The transform's position is the
// centre of the view; world y points up, canvas y down. The renderer uses the first active one.
class Camera : public Behaviour {
 public:
  float orthographicSize = 10.0f;  // half the view height in world units
  Rgba backgroundColor = Rgba::Hex(0x101418);

  float PixelsPerUnit() const;
  glm::vec2 HalfExtents() const;  // half width and height of the view in world units
  glm::vec2 WorldToCanvas(glm::vec2 world) const;
  glm::vec2 CanvasToWorld(glm::vec2 canvas) const;
};

}  // namespace engine
