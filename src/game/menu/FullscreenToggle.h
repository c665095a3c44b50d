#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The settings panel's fullscreen switch. It flips the remembered window mode, which the window
// follows, and its label says which mode is on, also after F11 or Alt+Return.
class FullscreenToggle : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Label;

  void Update() override;
  void ToggleFullscreen();
};

}  // namespace game
