#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

// Keeps its object facing the camera, rolled by a random angle chosen when it is made.
class Billboard : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> FacedCamera;  // the main camera when not set
  float RandomRotate = 0.0f;                // degrees: the most the roll may be
  float Roll = 0.0f;

  void Awake() override;
  void Update() override;
};

}  // namespace game
