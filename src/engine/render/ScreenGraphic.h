#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Renderer;

// Something drawn over the world onto the whole canvas, in sortingOrder; equal orders draw in
// the order the components were made. Drawn when enabled and its object is active in the
// hierarchy.
class ScreenGraphic : public Behaviour {
 public:
  int sortingOrder = 0;

  virtual void Draw(Renderer& renderer) = 0;
};

}  // namespace engine
