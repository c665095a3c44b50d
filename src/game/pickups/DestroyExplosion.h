#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Removes a finished effect a second after its first frame.
class DestroyExplosion : public engine::Behaviour {
 public:
  DestroyExplosion();
  void Start() override;
  void Expire();
};

}  // namespace game
