#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Homes in on the car, at most half a unit a frame.
class Attract : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  void Awake() override;
  void Update() override;
};

}  // namespace game
