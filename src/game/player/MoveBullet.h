#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

namespace game {

// Flies a bullet straight along its own up direction, outside the physics (a bullet in its
// step costs far more than testing the handful of targets it can meet), and hands it to the
// first BulletTarget whose collider its hit box touches.
class MoveBullet : public engine::Behaviour {
 public:
  float BulletSpeed = 15.0f;
  glm::vec2 HitBox{0.2f, 0.6f};  // world units
  void FixedUpdate() override;
};

}  // namespace game
