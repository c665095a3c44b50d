#pragma once

#include <array>

#include "engine/core/Behaviour.h"

namespace game {

class BeamParam;

// Ties the demonstration's sliders to the "Shooter"'s beam: "AnmSlider" its speed,
// "ScaleSlider" its size, "LengthSlider" its length and "ColorSlider" its hue.
class BeamSliders : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void AnimationSpeed(float value);
  void Scale(float value);
  void MaxLength(float value);
  void BeamColor(float value);

 private:
  BeamParam* Shooter() const;

  std::array<bool, 4> bound_{};  // each slider's handler is added once
};

}  // namespace game
