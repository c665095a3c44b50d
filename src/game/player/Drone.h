#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The drone trails 1.5 units left of the car, closing half the gap each frame; near the left
// edge it parks at the road's side.
class Drone : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  void Start() override;
  void Update() override;
};

}  // namespace game
