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
  static constexpr float kRiseSpeed = 1.5f;  // world units a second
  engine::Ref<engine::RectTransform> label;
  // Canvas y of the top of the open road: the popup stays below it, clear of the HUD.
  float openRoadTop = 0.0f;

  void Awake() override { Place(); }
  void Start() override;
  void LateUpdate() override;

 private:
  void Place();

  float age_ = 0.0f;
};

}  // namespace game
