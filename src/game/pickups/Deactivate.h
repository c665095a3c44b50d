#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Hides its own object when an effect's animation says it is over.
class Deactivate : public engine::Behaviour {
 public:
  void OnAnimationEnd();
};

}  // namespace game
