#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A turret that leans towards the player's car, 4 degrees per unit of sideways offset.
class LookAtPlayer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;
  bool IsFollowingPlayer = true;

  static constexpr float kDegreesPerUnit = 4.0f;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
