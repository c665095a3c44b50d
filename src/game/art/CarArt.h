#pragma once

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace engine {
class Painter;
}

namespace game {

// Top-down vehicles, nose up, drawn at start-up. Each bitmap is centred on its vehicle and
// includes a soft shadow; its world size is its pixel size / kPixelsPerUnit. Out-of-range
// numbers fall back to the nearest valid one.
class CarArt {
 public:
  static constexpr float kPixelsPerUnit = 96;
  static constexpr int kCarCount = 8;
  static constexpr int kPaintCount = 4;
  static constexpr int kTrafficCount = 4;
  static constexpr int kTrafficPaintCount = 5;
  static constexpr int kBossCount = 4;
  // A player car's bitmap in world units, shadow and all.
  static constexpr float kPlayerWidth = 2.0f, kPlayerLength = 3.9f;

  // car 1 muscle, 2 sports coupe, 3 gun pickup, 4 armoured SUV, 5 buggy, 6 rally, 7 hot rod,
  // 8 hover racer; paint 1 red, 2 blue, 3 orange, 4 camo. About 1.5 x 3 units.
  static engine::Bitmap PlayerCar(int car, int paint);
  // The same car drawn at p's transform, centred on its origin, kPlayerWidth x kPlayerLength.
  static void DrawPlayerCar(engine::Painter& p, int car, int paint);
  // kind 1 sedan, 2 box truck, 3 van, 4 armoured pickup; paint 1 to kTrafficPaintCount, 1 the
  // kind's usual colours.
  static engine::Bitmap Traffic(int kind, int paint);
  // kind 1 light tank, 2 heavy twin-gun tank, 3 armoured van, 4 attack helicopter. About 3 x 4.5.
  // In the world the tanks and the van wear their turrets separately, to turn them; portraits
  // ask for them drawn on.
  static engine::Bitmap Boss(int kind, bool withTurret = false);
  // The turret of boss kind 1, 2 or 3, centred on its pivot, barrels pointing down.
  static engine::Bitmap BossTurret(int kind);
  // Where that turret turns on its boss, in world units from the boss's centre, and how far
  // from the pivot its muzzle is.
  static glm::vec2 BossTurretPivot(int kind);
  static float BossMuzzleReach(int kind);
};

}  // namespace game
