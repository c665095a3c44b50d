#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace game {

// Sprays streaks out of a beam's muzzle: every RldTime + 1 frames, ShotPower + 1 of them, each
// turned off the beam by up to half of Disturbance degrees.
class ShotParticleEmitter : public engine::Behaviour {
 public:
  std::string ShotParticle;  // template
  float ShotPower = 0.0f;
  float Disturbance = 0.0f;  // degrees
  float Rld = 0.0f;          // frames until the next spray
  float RldTime = 2.0f;
  engine::Color col;

  void Start() override;
  void Update() override;

 private:
  void Spray();
};

}  // namespace game
