#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Plays the effects demonstration by itself until a person takes over: it sweeps the gun's aim
// across the range with the pointer, taps "Fire1" and holds "Fire2" with the keys given, where
// live input goes. A pointer that moves or a fire button that it did not press ends it.
class EffectsShowcase : public engine::Behaviour {
 public:
  static constexpr float kCycle = 6.0f;  // seconds: three taps, then a long hold
  static constexpr float kSweep = 7.0f;  // seconds of one sweep of the aim, there and back
  static constexpr float kSweepDegrees = 30.0f;

  engine::Ref<engine::GameObject> Gun;      // aimed from its position
  engine::Ref<engine::GameObject> Caption;  // shown while it plays
  std::string Fire1Key;                     // keys bound to the fire buttons
  std::string Fire2Key;

  bool playing() const { return playing_; }

  void Start() override;

 private:
  void Drive();
  bool TakenOver() const;
  void Stop();
  void Aim();
  void Hold(const std::string& key, bool& held, bool want);

  bool playing_ = true;
  float clock_ = 0.0f;
  bool fire1Held_ = false;
  bool fire2Held_ = false;
  glm::vec2 pointer_{0.0f};
};

}  // namespace game
