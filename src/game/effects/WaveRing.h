#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Bends the strip mesh drawn on its object into a flat ring: the inner edge at InSize of the
// way out to OutSize, the outer edge at OutSize and raised by Height.
class WaveRing : public engine::Behaviour {
 public:
  float InSize = 0.0f;
  float OutSize = 1.0f;
  float Height = 0.0f;

  void Update() override;
};

}  // namespace game
