#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Flies a bullet straight along its own up direction.
class MoveBullet : public engine::Behaviour {
 public:
  float BulletSpeed = 15.0f;
  void FixedUpdate() override;
};

}  // namespace game
