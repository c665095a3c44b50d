#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A kill score that rises from where the vehicle was and fades: a label on a canvas of its
// own, kept over its world position.
class ScorePopup : public engine::Behaviour {
 public:
  static constexpr float kLife = 0.8f;
  engine::Ref<engine::RectTransform> label;

  void Awake() override { Place(); }
  void Start() override;
  void LateUpdate() override;

 private:
  void Place();

  float age_ = 0.0f;
};

}  // namespace game
