#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/WorldGraphic.h"

namespace engine {

// A light seen from above: a soft glow added to whatever is under it, brightest at its
// position and gone at `range` world units from it.
class PointLight : public WorldGraphic {
 public:
  Rgba color{255, 255, 255, 255};
  float intensity = 1.0f;  // 0..1: the part of `color` added at the centre
  float range = 1.0f;

  void Draw(Renderer& renderer, const Camera& camera) override;
};

}  // namespace engine
