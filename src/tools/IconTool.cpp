// Draws the game's icon for the desktop at build time: `varrowdeck_icons SIZE FILE...` writes
// one PNG of SIZE x SIZE pixels for each pair.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/art/IconArt.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 != 1) {
    std::fprintf(stderr, "usage: %s SIZE FILE [SIZE FILE...]\n", argv[0]);
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "%s: %s is not an icon size (16 to 1024)\n", argv[0], argv[i]);
      return 2;
    }
    if (!game::IconArt::Icon(size).SavePng(argv[i + 1])) return 1;
  }
  return 0;
}
