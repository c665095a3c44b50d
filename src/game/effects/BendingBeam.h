#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "game/effects/BeamParam.h"
#include "game/effects/BendingBeamHit.h"
#include "game/effects/ShotParticleEmitter.h"

namespace game {

// The bending beam: it grows out of its shooter in ten frames, trails the shooter's recent aim
// one segment per frame, stops at the first thing in its way (sparks and a flash there), and
// when told to end it thins away and goes.
class BendingBeam : public engine::Behaviour {
 public:
  engine::Ref<ShotParticleEmitter> Sparks;
  float NowLength = 0.0f;  // 0..1 of MaxLength
  float MaxLength = 16.0f;
  float AddLength = 0.1f;  // per frame
  float Width = 10.0f;
  engine::Ref<engine::LineRenderer> Line;
  std::vector<glm::vec3> AimHistory;  // the aim of the last Segments + 1 frames, newest first
  int Segments = 16;                  // segments
  engine::Ref<BendingBeamHit> Hit;
  float SegmentsOut = 0.0f;  // segments out
  engine::Ref<BeamParam> Params;
  engine::Ref<engine::GameObject> Flash;  // at the muzzle
  float FlashSize = 1.0f;

  void Start() override;
  void Update() override;

 private:
  void FadeOrFire();
  void Trail();
  // Shortens the beam to the first thing in its way; true if there is one.
  bool StopAtObstacle(float segment);
  void Paint();

  bool removing_ = false;
};

}  // namespace game
