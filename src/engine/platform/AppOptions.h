#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/HouseAdService.h"
#include "engine/render/Bitmap.h"

namespace engine {

// How the app runs: in a window or headless, for how long, and what it saves at the end.
struct AppOptions {
  std::string title = "Game";
  bool headless = false;
  bool fullscreen = false;  // remembered, as the player's own toggle is
  bool mute = false;
  std::optional<SDL_Point> windowSize;    // else the remembered size, or one that fits the display
  std::function<Bitmap(int size)> icon;   // the window's icon, size pixels square
  std::filesystem::path preferencesPath;  // empty: preferences in memory only
  std::optional<int64_t> frames;          // stop after this many frames
  std::optional<double> seconds;          // or after this much (simulated, when headless) time
  std::string screenshot;                 // PNG of the last frame, when set
  std::string audioOut;                   // WAV of the whole run's mix, headless only
  std::string firstScene;
  std::string recordPath;      // input events by frame, written as they happen
  std::string tracePath;       // scene loads, settings writes, texts, shown/hidden UI, pages opened
  std::string frameStatsPath;  // each frame's work, present and wait times
  HouseAdService::Options houseAds;
};

}  // namespace engine
