/*
 * Stops and resumes a run by swapping the play and pause panels and setting the time scale, and
 * ties the sliders to the stored settings. Whether the play panel is active doubles as the record
 * that a run is in play. Volumes are stored in decibels while the sliders hold a position, so
 * VolumeTravel converts in both directions.
 */
#include "game/hud/RunPause.h"

#include "engine/core/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StorePage.h"
#include "game/core/GameConfig.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PlayerSettings.h"
#include "game/core/VolumeTravel.h"
#include "game/effects/PadRumble.h"
#include "game/hud/PlayUi.h"

namespace game {

using engine::Time;

// One key names both the stored setting and the mixer's parameter. The slider is set without
// notifying, so that showing a stored volume does not run the handler that stores it.
void RunPause::ApplySound(const char* key, engine::Slider* slider) {
  engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(key)) store.SetFloat(key, 0.0f);
  engine::Engine::Get().audio().SetFloat(key, store.GetFloat(key));
  if (slider) slider->SetValueWithoutNotify(VolumeTravel::ToPosition(store.GetFloat(key)));
}

void RunPause::ApplyVolumes() {
  ApplySound(mixer::Sfx, SFXSlider.get());
  ApplySound(mixer::Music, MusicSlider.get());
}

void RunPause::ShowSensitivity() {
  if (auto* slider = PlayerControlSensitivitySlider.get()) {
    slider->SetValueWithoutNotify(engine::Settings().GetFloat(key::Sensitivity));
  }
}

void RunPause::OnPause() {
  // Stops the rumble even when the check below finds nothing to pause.
  PadRumble::Stop();
  // Only a run in play pauses; a paused run or the game-over screen stays as it is.
  const ObjectRef& playPanel = run->PlayPanel;
  if (!playPanel || !playPanel->activeSelf()) return;
  SetShown(playPanel, false);
  SetShown(PausePanel, true);
  Time::timeScale = 0.0f;
}

void RunPause::OnResume() {
  SetShown(run->PlayPanel, true);
  SetShown(PausePanel, false);
  Time::timeScale = 1.0f;
}

void RunPause::Sfx(float SfxValue) {
  PlayerSettings::SetVolume(mixer::Sfx, VolumeTravel::ToDb(SfxValue));
}

void RunPause::Music(float MusicValue) {
  PlayerSettings::SetVolume(mixer::Music, VolumeTravel::ToDb(MusicValue));
}

void RunPause::PlayerControlSensitivity(float sensitivity) {
  PlayerSettings::SetSensitivity(sensitivity);
}

void RunPause::RateUs() { engine::StorePage::Open(GameConfig::Current().storePage); }

}  // namespace game
