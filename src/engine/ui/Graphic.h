#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Renderer;

// A UI element that draws itself into its rect: drawn when enabled and its object is active in
// the hierarchy, after its parents and before its children.
class Graphic : public Behaviour {
 public:
  Rgba color{255, 255, 255, 255};

  virtual void Draw(Renderer& renderer, const RectTransform::Space& space) = 0;
};

}  // namespace engine
