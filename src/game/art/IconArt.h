#pragma once

#include "engine/render/Bitmap.h"

namespace game {

// The game's icon, for the window and the desktop: the hero car on a night road, its headlights
// and a warm glow under it, on a rounded square tile.
class IconArt {
 public:
  // size pixels square; drawn as vectors, sharp at every size.
  static engine::Bitmap Icon(int size);
};

}  // namespace game
