#pragma once

namespace game {

// The player's own settings, the same from the menu and the pause panel: applied at once and
// kept for the next launch.
class PlayerSettings {
 public:
  // group is a mixer group ("Sfx" or "Music"), also the key its volume is stored under.
  static void SetVolume(const char* group, float decibels);
  static void SetSensitivity(float sensitivity);
};

}  // namespace game
