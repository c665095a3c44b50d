#pragma once

#include "engine/core/Behaviour.h"
#include "game/menu/MenuRefs.h"

namespace game {

// The menu's settings panel: the two volumes and the steering's sensitivity.
class MenuSettings : public engine::Behaviour, public MenuRefs {
 public:
  ObjectRef SettingsPanel, MainPanel;
  SliderRef SFXSlider, MusicSlider, PlayerControlSensitivitySlider;

  // Sets the mixer and the sliders from the store, writing the fallbacks of missing volumes.
  void Prepare();
  void OnSettingsPressed();
  void DoneSettings();
  // Slider handlers, in decibels for the two volumes.
  void Sfx(float SfxValue);
  void Music(float MusicValue);
  void PlayerControlSensitivity(float sensitivity);

 private:
  void ApplySound(const char* key, float fallback, engine::Slider* slider);
};

}  // namespace game
