/*
 * Compares the label with the remembered window mode on each Update and sets the text only when it
 * differs, so an unchanged mode costs no rewrite.
 */
#include "game/menu/FullscreenToggle.h"

#include <string>

#include "engine/platform/Preferences.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/WindowPlacement.h"
#include "game/core/Names.h"

namespace game {

using engine::WindowPlacement;

namespace {
std::string Caption(bool fullscreen) { return fullscreen ? "FULLSCREEN: ON" : "FULLSCREEN: OFF"; }
}  // namespace

void FullscreenToggle::Update() {
  const std::string caption = Caption(WindowPlacement::Fullscreen(engine::Prefs()));
  if (Label && Label->text() != caption) Label->SetText(caption);
}

void FullscreenToggle::ToggleFullscreen() {
  WindowPlacement::ToggleFullscreen(engine::Prefs());
  // Corrects the label at once instead of at the next Update.
  Update();
}

}  // namespace game
