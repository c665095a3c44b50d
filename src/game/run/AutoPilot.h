#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The built-in player for --autoplay: it holds the steering slider, steers into the lane with
// the most room ahead, and on the game-over screen plays again while keys last, then goes home.
// Everything goes through the event system, the same path a player's input takes.
class AutoPilot : public engine::Behaviour {
 public:
  static inline bool enabled = false;

  void Start() override;

 private:
  void Drive();
  void Steer();
  // How far ahead lane x is free of traffic, hurdles and missiles.
  float RoomAhead(float x, float carY) const;
};

}  // namespace game
