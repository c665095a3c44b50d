#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Rides on a missile: one that flies past the car close beside it is felt in the pad as a
// strike, once, as it passes the car. One that hits the car is felt by the car's contact.
class StrikeRumble : public engine::Behaviour {
 public:
  // Centre to centre, across: a missile down the next lane is still felt, two lanes off is not.
  static constexpr float kNear = 2.6f;

  void Update() override;

 private:
  engine::Ref<engine::GameObject> car_;
  bool passed_ = false;
};

}  // namespace game
