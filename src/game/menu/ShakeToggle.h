#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The settings panel's screen shake switch: it flips the remembered preference, and its label
// says whether blasts and heavy hits shake the screen.
class ShakeToggle : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Label;

  void Update() override;
  void ToggleScreenShake();
};

}  // namespace game
