#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/PointLight.h"

namespace game {

// A flash that swells to MaxSize, settles at half of it and shrinks away, its light with it,
// over 1 / AnimationSpeed frames; then it goes.
class Flash : public engine::Behaviour {
 public:
  float MaxSize = 1.0f;
  float AnimationSpeed = 0.1f;
  float Life = 0.0f;
  float t = 0.0f;
  engine::Ref<engine::PointLight> pl;

  void Start() override;
  void Update() override;
};

}  // namespace game
