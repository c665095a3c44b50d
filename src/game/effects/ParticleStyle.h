#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Colours the particles beside it like their effect and sizes them to it.
class ParticleStyle : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
