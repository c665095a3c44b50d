#pragma once

namespace game {

// How fast the road scrolls down the screen, in units a second; what lies on it (a wreck, a
// blast's debris) falls behind at the same pace.
struct RoadSpeed {
  static constexpr float kDefault = 15.0f;
  static constexpr float kBoost = 25.0f;
};

}  // namespace game
