#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AppOptions.h"

namespace app {

// Everything the command line asked for.
struct LaunchOptions {
  engine::AppOptions app;
  std::string dataDir;
  uint32_t seed = 0;
  bool seedGiven = false;
  bool verbose = false;
  bool autoplay = false;
  std::string replayPath;
  std::string configPath;  // instead of the varrowdeck.conf beside the binary
  bool noVideoAds = false;
  // `settings list|get|set ...` instead of the game.
  bool settingsCommand = false;
  std::vector<std::string> settingsArgs;
};

}  // namespace app
