#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Hides its own object when an effect's animation says it is over.
class DeActivate : public engine::Behaviour {
 public:
  void OffAnim();
};

}  // namespace game
