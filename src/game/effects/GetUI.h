#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace game {

class BeamParam;

// Ties the demonstration's sliders to the "Shooter"'s beam: "AnmSlider" its speed,
// "ScaleSlider" its size, "LengthSlider" its length and "ColorSlider" its hue.
class GetUI : public engine::Behaviour {
 public:
  // A hue in 0..1 round the colour wheel, never quite black in any channel.
  static engine::Color Hue(float v);

  void Start() override;
  void Update() override;

  void AnimationSpd(float value);
  void Scale(float value);
  void MaxLength(float value);
  void BeamColor(float value);

 private:
  BeamParam* Shooter() const;

  std::array<bool, 4> bound_{};  // each slider's handler is added once
};

}  // namespace game
