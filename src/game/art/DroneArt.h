#pragma once

#include "engine/render/Bitmap.h"

namespace game {

// Small enemy drones seen from above, about one unit across, centred, with a soft shadow.
// World size is pixel size / kPixelsPerUnit.
class DroneArt {
 public:
  static constexpr float kPixelsPerUnit = 96;
  static constexpr int kDroneCount = 10;

  // kind 1..10; out-of-range numbers give the nearest valid drone.
  static engine::Bitmap Drone(int kind);
};

}  // namespace game
