#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Where a bending beam meets something: two streams of sparks and a flash, shown only while
// the beam hits.
class GeroBeamHit : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ParticleA;
  engine::Ref<engine::GameObject> ParticleB;
  engine::Ref<engine::GameObject> HitFlash;
  float PatA_rate = 0.0f;  // the rates the streams flow at while shown
  float PatB_rate = 0.0f;
  engine::Ref<engine::ParticleSystem> PatA;
  engine::Ref<engine::ParticleSystem> PatB;
  engine::Color col;

  void SetViewPat(bool b);

  void Start() override;
  void Update() override;
};

}  // namespace game
