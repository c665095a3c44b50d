#pragma once

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The built-in player for --autoplay: it holds the steering slider, steers into the lane with
// the most room ahead, and on the game-over screen plays again while keys last, then goes home
// and waits there for the key timer before it plays on.
// Everything goes through the event system, the same path a player's input takes.
class AutoPilot : public engine::Behaviour {
 public:
  static inline bool enabled = false;

  void Start() override;

 private:
  void Drive();
  void Steer();
  // How far ahead lane x is free of traffic, hurdles, missiles and boss fire.
  float RoomAhead(float x, float carY) const;
  static glm::vec2 WhereItCrosses(const engine::GameObject& shot, glm::vec2 at, float carY);

  bool waitingForKey_ = false;  // the no-keys panel was put away: play only once a key comes
};

}  // namespace game
