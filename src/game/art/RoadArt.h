#pragma once

#include "engine/render/Bitmap.h"

namespace game {

// Road tiles, one per theme, that repeat vertically: the content repeats every height() - 1
// rows and the last row equals the first, so tiles may also overlap by that one row. The tile
// is centred on x = 0 and drawn at half resolution; the renderer scales it up.
class RoadArt {
 public:
  static constexpr float kPixelsPerUnit = 48;
  static constexpr float kTileWidth = 12;       // world units
  static constexpr float kTileHeight = 19.15f;  // world units
  static constexpr int kThemeCount = 3;

  // theme 1 asphalt, 2 offroad, 3 snow; anything else gives asphalt.
  static engine::Bitmap Tile(int theme);
};

}  // namespace game
