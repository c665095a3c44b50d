#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The menu's welcome panel, closed for good once the player confirms the first message.
class HandleAds : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> InstructionsPanel;

  HandleAds();
  void LetsGo();
};

}  // namespace game
