/*
 * Fills the settings panel from the store and passes slider moves on to PlayerSettings. The store
 * and the mixer hold volumes in decibels while the sliders work in positions, so VolumeTravel
 * converts in both directions. Sensitivity is passed through unconverted.
 */
#include "game/menu/MenuSettings.h"

#include "engine/platform/Engine.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PlayerSettings.h"
#include "game/core/VolumeTravel.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

void MenuSettings::Prepare() {
  ApplySound(mixer::Sfx, 0.0f, SFXSlider.get());
  ApplySound(mixer::Music, -25.0f, MusicSlider.get());
  // Set without notifying, so that filling in the slider does not run its handler.
  if (auto* slider = PlayerControlSensitivitySlider.get()) {
    slider->SetValueWithoutNotify(engine::Settings().GetFloat(key::Sensitivity));
  }
}

// The same key names the mixer parameter and the stored value. A missing volume is written back
// first, so the slider line can read the store on both paths: missing music stores -25 dB and the
// slider shows the position of -25 dB.
void MenuSettings::ApplySound(const char* key, float fallback, engine::Slider* slider) {
  engine::SettingsStore& store = engine::Settings();
  if (store.HasKey(key)) {
    engine::Engine::Get().audio().SetFloat(key, store.GetFloat(key));
  } else {
    engine::Engine::Get().audio().SetFloat(key, fallback);
    store.SetFloat(key, fallback);
  }
  // Without notifying: the handler would only store the same value again.
  if (slider) slider->SetValueWithoutNotify(VolumeTravel::ToPosition(store.GetFloat(key)));
}

void MenuSettings::OnSettingsPressed() {
  SetShown(SettingsPanel, true);
  SetShown(MainPanel, false);
}

void MenuSettings::DoneSettings() {
  SetShown(MainPanel, true);
  SetShown(SettingsPanel, false);
}

void MenuSettings::Sfx(float SfxValue) {
  PlayerSettings::SetVolume(mixer::Sfx, VolumeTravel::ToDb(SfxValue));
}

void MenuSettings::Music(float MusicValue) {
  PlayerSettings::SetVolume(mixer::Music, VolumeTravel::ToDb(MusicValue));
}

void MenuSettings::PlayerControlSensitivity(float sensitivity) {
  PlayerSettings::SetSensitivity(sensitivity);
}

}  // namespace game
