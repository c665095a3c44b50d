#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A boss's reusable projectile: optionally turns its nose at the car when it is launched, and
// puts itself away once it has left the screen, ready for the next shot.
class BossShot : public engine::Behaviour {
 public:
  bool aimAtPlayer = false;
  float maxAimDegrees = 35.0f;  // off straight down, so that a shot stays dodgeable

  static constexpr float kGoneBelowY = -12.0f;
  static constexpr float kGoneBesideX = 8.0f;

  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace game
