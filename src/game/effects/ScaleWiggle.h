#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace game {

// Keeps its object throbbing: the scale glides to a random size up to half as big again as its
// rest size (DefScale), then picks another.
class ScaleWiggle : public engine::Behaviour {
 public:
  float MaxWiggle = 1.0f;
  float WiggleSpd = 0.5f;  // of a glide, per frame
  glm::vec3 DefScale{1.0f};
  glm::vec3 TgtScale{1.0f};
  glm::vec3 PrevScale{1.0f};
  float TgtTime = 1.0f;

  void Start() override;
  void Update() override;
};

}  // namespace game
