#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Gives a traffic vehicle the next of its kind's paints each time it comes onto the road, so
// that the lanes never look cloned. Looks only: the paints of a kind take turns, which draws
// nothing from the game's random stream, and the vehicle's kind and values stay as they are.
class TrafficPaint : public engine::Behaviour {
 public:
  int kind = 1;  // the traffic art's kind

  void OnEnable() override;
};

}  // namespace game
