#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/LineRenderer.h"

namespace game {

// A straight beam that shoots out along its forward to MaxLength while it thins to nothing,
// then goes. Stopped at a length, it stays that long while it thins.
class BeamLine : public engine::Behaviour {
 public:
  float MaxLength = 1.0f;
  float StartSize = 1.0f;
  float AnimationSpeed = 0.1f;  // of its life, per frame
  engine::Color BeamColor;
  float Life = 0.0f;  // 0..1 of its life
  engine::Ref<engine::LineRenderer> line;
  float NowLength = 0.0f;
  bool Stopping = false;

  float CurrentLength() const { return NowLength; }
  void StopLength(float length);

  void Start() override;
  void Update() override;

 private:
  void Redraw();
};

}  // namespace game
