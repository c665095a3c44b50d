/*
 * Passes a Feel to the motors only if the preference is on and neither playingByItself nor
 * scriptPlaying is set. The preference is read at every Kick.
 */
#include "game/effects/PadRumble.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/ui/EventSystem.h"

namespace game {

bool PadRumble::Enabled() { return engine::Prefs().GetBool(kPreference).value_or(true); }

void PadRumble::SetEnabled(bool on) {
  engine::Prefs().SetBool(kPreference, on);
  // Kick's check only holds back new rumbles, so one already running is stopped here.
  if (!on) Stop();
}

void PadRumble::Kick(const Feel& feel) {
  using engine::EventSystem;
  if (!Enabled() || EventSystem::playingByItself || EventSystem::scriptPlaying) return;
  engine::Rumble(feel.low, feel.high, feel.milliseconds);
}

void PadRumble::Stop() { engine::StopRumble(); }

}  // namespace game
