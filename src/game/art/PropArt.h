#pragma once

#include "engine/render/Bitmap.h"
#include "game/core/PickupTable.h"

namespace game {

// Everything small in the world and the UI icons. World bitmaps are centred on the object;
// world size is pixel size / kPixelsPerUnit. Out-of-range numbers give the nearest valid one.
class PropArt {
 public:
  static constexpr float kPixelsPerUnit = 96;
  static constexpr int kHurdleCount = 3;
  static constexpr int kBulletCount = 5;
  static constexpr int kExplosionFrames = 8;
  static constexpr int kDebrisCount = 4;
  static constexpr int kIconSize = 128;  // pixels

  using Pickup = PickupArt;
  enum class Icon {
    kPause,
    kPlay,
    kHome,
    kRestart,
    kSettings,
    kSound,
    kSoundOff,
    kMusic,
    kMusicOff,
    kCheck,
    kPrevious,
    kNext,
    kGift
  };

  // theme 1 striped barrier with cones, 2 log and rocks, 3 ice blocks with a snowman;
  // about 2 x 1 units, one lane wide.
  static engine::Bitmap Hurdle(int theme);
  // Bullet colours: the main weapon's four show its damage class, the machine gun's stands apart.
  static constexpr int kYellowBullet = 1, kBlueBullet = 2, kGreenBullet = 3, kRedBullet = 4,
                       kOrangeBullet = 5;
  // The main weapon's colour at an upgrade level: yellow at first, then blue, green and red in
  // turn.
  static constexpr int BulletForLevel(int level) {
    return level == 1       ? kYellowBullet
           : level % 3 == 2 ? kBlueBullet
           : level % 3 == 0 ? kGreenBullet
                            : kRedBullet;
  }
  static engine::Bitmap Bullet(int color);  // points up
  static engine::Bitmap Coin();
  static engine::Bitmap Diamond();
  static engine::Bitmap Key();
  static engine::Bitmap PickupBadge(Pickup kind);  // about 1 unit
  static engine::Bitmap Shell();                   // points up
  static engine::Bitmap Missile();                 // points down
  static engine::Bitmap WarningSign();
  // A lane-wide red strip, 1.5 x 20 units at half resolution (48 px per unit), to stretch.
  static engine::Bitmap WarningStrip();
  static engine::Bitmap Explosion(int frame);  // frame 0 .. kExplosionFrames - 1, 2.4 units
  // piece 1 panel, 2 wheel, 3 hot shard, 4 charred strut; 0.6 units.
  static engine::Bitmap Debris(int piece);
  // White glyph with a soft shadow on transparent, kIconSize square.
  static engine::Bitmap UiIcon(Icon icon);
};

}  // namespace game
