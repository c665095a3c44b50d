#pragma once

namespace game {

// Where the knob of a "Music" or "Sfx" slider sits for a volume in dB, and back. The stored
// volume stays in dB (-80 to 0); the knob travels over marks 0 to kTop instead, one mark a key
// press. The bottom mark is mute; the others run 2.5 dB apart from -47.5 dB to 0 dB, so that
// every press is heard: the mixer's quiet end, where it fades to silence, is left out of the
// travel.
class VolumeTravel {
 public:
  static constexpr float kTop = 20.0f;
  static constexpr float kMuteDb = -80.0f;

  static float ToDb(float position);
  // A volume between mute and the first mark shows at the first mark.
  static float ToPosition(float decibels);
};

}  // namespace game
