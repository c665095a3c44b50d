#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/RoadSpeed.h"

namespace game {

// Scrolls one road tile down the screen, faster while the boost is on.
class TileMovement : public engine::Behaviour {
 public:
  float speed = RoadSpeed::kDefault;
  engine::Ref<engine::Rigidbody2D> rb2d;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
