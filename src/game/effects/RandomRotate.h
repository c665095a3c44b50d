#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Spins its object about the view axis by a new, ever-growing step each frame: a flicker of
// random-looking turns.
class RandomRotate : public engine::Behaviour {
 public:
  float rot = 0.0f;      // degrees of this frame's turn
  float add_rot = 0.0f;  // added to rot every frame

  void Start() override;
  void Update() override;
};

}  // namespace game
