#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

// Scrolls one road tile down the screen, faster while the boost is on.
class TileMovement : public engine::Behaviour {
 public:
  static constexpr float kBoostSpeed = 25.0f;

  static constexpr float kDefaultSpeed = 15.0f;
  float speed = kDefaultSpeed;
  engine::Ref<engine::Rigidbody2D> rb2d;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
