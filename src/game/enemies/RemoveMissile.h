#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The zone below the car that takes missiles away once they have passed.
class RemoveMissile : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
