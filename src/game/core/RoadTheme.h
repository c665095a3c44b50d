#pragma once

namespace game {

// Road themes: 1 asphalt, 2 offroad, 3 snow.
class RoadTheme {
 public:
  static constexpr int kAsphalt = 1;
  static constexpr int kOffroad = 2;
  static constexpr int kSnow = 3;

  // The road of a run at this level: level 1 is snow, 2 offroad, 3 asphalt, and round again.
  static int ForLevel(int level);
  // The road whose music the menu starts: the run's rule stepped on by one.
  static int MenuMusicFor(int level);
};

}  // namespace game
