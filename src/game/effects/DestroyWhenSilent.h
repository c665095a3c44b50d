#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Removes its object once the object's sound has played out. Sounds keep real time, so this
// does too: a sound that ends during a pause leaves nothing behind.
class DestroyWhenSilent : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace game
