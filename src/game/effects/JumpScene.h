#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Goes to another scene, by its build index.
class JumpScene : public engine::Behaviour {
 public:
  int scene_index = 0;

  void ChangeScene();
};

}  // namespace game
