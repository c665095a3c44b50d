#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Aims its object at the pointer: it looks along the way from itself to the point of the world
// under the pointer, seen through the main camera.
class MouseTarget : public engine::Behaviour {
 public:
  static constexpr float kReach = 16.0f;  // how far ahead it looks, in world units

  void Update() override;
};

}  // namespace game
