#pragma once

#include "engine/core/Behaviour.h"
#include "game/hud/HudRefs.h"

namespace game {

class PlayUi;

// The run's pause panel and the settings on it: the two volumes and the steering's sensitivity.
class RunPause : public engine::Behaviour, public HudRefs {
 public:
  PlayUi* run = nullptr;
  ObjectRef PausePanel;
  SliderRef SFXSlider, MusicSlider, PlayerControlSensitivitySlider;

  // Sets the mixer and the volume sliders from the store, writing 0 for a missing volume.
  void ApplyVolumes();
  void ShowSensitivity();

  void OnPause();
  void OnResume();
  // Slider handlers, in decibels for the two volumes.
  void Sfx(float SfxValue);
  void Music(float MusicValue);
  void PlayerControlSensitivity(float sensitivity);
  void RateUs();

 private:
  void ApplySound(const char* key, engine::Slider* slider);
};

}  // namespace game
