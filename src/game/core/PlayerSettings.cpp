/*
 * Passes on the player's changes: a volume goes to the running audio and to the settings store
 * under the same name, the sensitivity to the store alone.
 */
#include "game/core/PlayerSettings.h"

#include "engine/platform/Engine.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"

namespace game {

void PlayerSettings::SetVolume(const char* group, float decibels) {
  engine::Engine::Get().audio().SetFloat(group, decibels);
  engine::Settings().SetFloat(group, decibels);
}

void PlayerSettings::SetSensitivity(float sensitivity) {
  engine::Settings().SetFloat(key::Sensitivity, sensitivity);
}

}  // namespace game
