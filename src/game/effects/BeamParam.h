#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

namespace game {

// The settings every part of one beam effect shares, kept on the effect's root.
class BeamParam : public engine::Behaviour {
 public:
  engine::Color BeamColor;  // of the beam, its flashes and particles
  float AnimationSpeed = 0.1f;
  float Scale = 1.0f;          // size of everything
  float MaxLength = 32.0f;     // world units
  bool Ending = false;         // set to make a running beam fade out and end
  bool HeldOnShooter = false;  // the shot stays on its shooter while fire is held

  // Takes colour, speed, scale and length; what the effect is doing (Ending, HeldOnShooter) stays.
  void SetBeamParam(const BeamParam& param);
  // The BeamParam on the root of the object's hierarchy, if it has one.
  static BeamParam* OfRoot(const engine::GameObject& object);

  void Start() override;
};

}  // namespace game
