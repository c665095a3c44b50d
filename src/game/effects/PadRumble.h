#pragma once

namespace game {

// How the pad in the player's hands answers the run: a short light pulse for a kill, more for a
// hit on the car, more again for a missile striking beside it, a long heavy rumble for a boss
// going down and the strongest and longest for the car's own explosion. Only a run the player
// plays rumbles, never a demo or a replay, and only while the player wants it (a preference of
// this machine, on by default).
class PadRumble {
 public:
  static constexpr const char* kPreference = "input.rumble";

  // Strengths of the pad's low and high frequency motors, 0 to 1, and how long they run.
  struct Feel {
    float low;
    float high;
    int milliseconds;
  };
  static constexpr Feel kKill{0.15f, 0.35f, 90};
  static constexpr Feel kHit{0.4f, 0.5f, 180};
  static constexpr Feel kStrike{0.65f, 0.6f, 300};
  static constexpr Feel kBossDeath{0.85f, 0.75f, 650};
  static constexpr Feel kExplosion{1.0f, 1.0f, 900};

  static bool Enabled();
  static void SetEnabled(bool on);
  static void Kick(const Feel& feel);
  // A pause stills the pad at once.
  static void Stop();
};

}  // namespace game
