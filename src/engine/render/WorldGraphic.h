#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Camera;
class Renderer;

// Something drawn in the world under the camera, in sortingOrder; equal orders draw in the order
// the components were made. Drawn when enabled and its object is active in the hierarchy.
class WorldGraphic : public Behaviour {
 public:
  int sortingOrder = 0;

  virtual void Draw(Renderer& renderer, const Camera& camera) = 0;
};

}  // namespace engine
