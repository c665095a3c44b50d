#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The magnet field that rides on the car for a while.
class Magnet : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;

  Magnet();
  void Awake() override;
  void Update() override;
  void Expire();
  void OnParticleCollision(engine::GameObject& other) override;
};

}  // namespace game
