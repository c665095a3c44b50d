#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Gives the BeamLine beside it the colour, speed, size and length of its effect. Add it before
// the BeamLine, whose first frame draws with them.
class BeamLineStyle : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
