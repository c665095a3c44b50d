#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace game {

// Shakes the camera it sits on for a moment after a blast or a heavy hit, unless the player has
// switched it off (a preference of this machine, on by default). Looks only: nothing the game
// reads moves, and the wobble comes from the clock, not from the game's random stream.
class ScreenShake : public engine::Behaviour {
 public:
  static constexpr const char* kPreference = "effects.screenShake";
  // Strengths: 1 shakes as hard as it goes.
  static constexpr float kKill = 0.35f;
  static constexpr float kBigHit = 0.5f;
  static constexpr float kBossBlast = 0.6f;
  static constexpr float kMaxOffset = 0.45f;  // world units, at full strength
  static constexpr float kFadePerSecond = 2.2f;

  static bool Enabled();
  static void SetEnabled(bool on);
  // Shakes the shaking camera in view, if there is one and the player wants it.
  static void Kick(float strength);

  void LateUpdate() override;

 private:
  glm::vec3 rest_{0.0f};
  float strength_ = 0.0f;
  float clock_ = 0.0f;
};

}  // namespace game
