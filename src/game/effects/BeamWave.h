#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace game {

// A shock-wave ring that bursts out to MaxScale beyond its ring's size while it turns and
// thins to nothing, in 1 / AnmSpd seconds; then it goes.
class BeamWave : public engine::Behaviour {
 public:
  engine::Color col{0.5f, 0.5f, 0.5f, 0.5f};
  float RotateSpd = 3.0f;  // degrees per frame
  float AnmSpd = 2.0f;     // of its life, per second
  float AnmTime = 0.0f;
  float MaxScale = 1.0f;
  float DefOutSize = 0.0f;

  void Start() override;
  void Update() override;
};

}  // namespace game
