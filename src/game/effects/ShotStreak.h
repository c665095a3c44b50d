#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace game {

// A streak thrown out of its parent's position along its own heading, held in its parent's
// frame: it lengthens while it thins away.
class ShotStreak : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> Line;
  float width = 1.0f;
  float length = 0.0f;
  float time = 0.0f;
  glm::vec3 heading{0.0f, 1.0f, 0.0f};  // in the parent's frame

  void Start() override;
  void Update() override;

 private:
  void Redraw();
};

}  // namespace game
