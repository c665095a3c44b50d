#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Where a bending beam meets something: two streams of sparks and a flash, shown only while
// the beam hits.
class BendingBeamHit : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ParticleA;
  engine::Ref<engine::GameObject> ParticleB;
  engine::Ref<engine::GameObject> HitFlash;
  float RateA = 0.0f;  // the rates the streams flow at while shown
  float RateB = 0.0f;
  engine::Ref<engine::ParticleSystem> SparksA;
  engine::Ref<engine::ParticleSystem> SparksB;
  engine::Color col;

  void ShowSparks(bool b);

  void Start() override;
  void Update() override;
};

}  // namespace game
