#pragma once

#include <array>

namespace game {

// The five lanes, numbered 1 to 5 from the left. An object's lane is found by comparing its x
// exactly with the centres.
class Lanes {
 public:
  static constexpr int kCount = 5;
  static constexpr std::array<float, kCount> kCentres{-4.2f, -2.14f, 0.0f, 2.14f, 4.2f};

  // The centre of lane 1..5; lanes outside give 0 and should be checked with IsLane first.
  static constexpr float X(int lane) { return IsLane(lane) ? kCentres[lane - 1] : 0.0f; }
  static constexpr bool IsLane(int lane) { return lane >= 1 && lane <= kCount; }
  // The lane whose centre is exactly x, or 0 when there is none.
  static constexpr int At(float x) {
    for (int lane = 1; lane <= kCount; ++lane) {
      if (kCentres[lane - 1] == x) return lane;
    }
    return 0;
  }
};

}  // namespace game
