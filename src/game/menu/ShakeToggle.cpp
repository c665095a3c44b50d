/*
 * Keeps a label in step with the screen shake setting by reading it each update, and flips the
 * setting on request.
 */
#include "game/menu/ShakeToggle.h"

#include <string>

#include "game/effects/ScreenShake.h"

namespace game {

void ShakeToggle::Update() {
  const std::string caption = ScreenShake::Enabled() ? "SCREEN SHAKE: ON" : "SCREEN SHAKE: OFF";
  if (Label && Label->text() != caption) Label->SetText(caption);
}

void ShakeToggle::ToggleScreenShake() {
  ScreenShake::SetEnabled(!ScreenShake::Enabled());
  Update();
}

}  // namespace game
