#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Walking into a "SceneChanger" takes its object to the scene that changer leads to.
class SceneMaster : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
