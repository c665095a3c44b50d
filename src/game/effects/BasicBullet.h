#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace game {

// A projectile that gets one push when it starts and goes on touching anything that is not
// another projectile.
class BasicBullet : public engine::Behaviour {
 public:
  glm::vec3 Vec{0.0f, 0.00005f, 0.0f};  // the push: a force over one physics step, forward

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
