/*
 * Cycles levels through three roads; the second modulo keeps negative levels in range, so -1 gives
 * offroad.
 */
#include "game/core/RoadTheme.h"

namespace game {

int RoadTheme::ForLevel(int level) {
  switch (((level % 3) + 3) % 3) {
    case 0:
      return kAsphalt;
    case 2:
      return kOffroad;
    default:
      return kSnow;
  }
}

// Level 1 runs on snow, 3, so its menu music is 1, asphalt.
int RoadTheme::MenuMusicFor(int level) { return ForLevel(level) % 3 + 1; }

}  // namespace game
