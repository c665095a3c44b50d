#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Removes its object a while after its first frame.
class AutoDestroy : public engine::Behaviour {
 public:
  float DestroyTime = 2.0f;
  void Start() override;
};

}  // namespace game
