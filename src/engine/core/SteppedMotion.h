#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

// A component that moves its object in fixed steps. What draws the object may place it between
// previousPosition() and position(), so motion stays smooth when steps are fewer than frames.
class SteppedMotion : public Component {
 public:
  virtual glm::vec2 position() const = 0;
  virtual glm::vec2 previousPosition() const = 0;
};

}  // namespace engine
