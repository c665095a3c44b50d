#pragma once

#include "engine/render/Bitmap.h"

namespace game {

// What the player's car wears and shows on top of its paint: guns, armour, the shield bubble and
// the gun's flash. Nose up, centred on the car (the flash on its own middle); world size is pixel
// size / kPixelsPerUnit.
class GearArt {
 public:
  static constexpr float kPixelsPerUnit = 96;

  // A gun pod on each flank, clear in the middle where the car is. 1.9 x 1.2 units.
  static engine::Bitmap SidePistols();
  // Roof turret, barrel up. 0.7 x 1.3 units.
  static engine::Bitmap TopGun();
  // Side plates and a bull bar for a car of about 1.5 x 3 units. 1.8 x 3.3 units.
  static engine::Bitmap ArmourPlating();
  // Translucent cyan bubble around the car while it cannot be hit. 2.4 x 3.6 units.
  static engine::Bitmap Shield();
  // Yellow-white burst at a gun's mouth, pointing up. 0.5 x 0.7 units.
  static engine::Bitmap MuzzleFlash();
};

}  // namespace game
