#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Colours a flash and its light like its effect, and sizes the light's reach to the effect.
class FlashStyle : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
