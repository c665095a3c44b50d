#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/platform/Preferences.h"

namespace engine {

// Where and how big the window opens: where the player left it while that still fits a display,
// else on the remembered display at a size that fits it (portrait 9:16, at most 90% of its usable
// height). Positions and sizes are in screen coordinates, as SDL gives them on high-DPI screens.
struct WindowPlacement {
  // The names the placement is remembered by.
  static constexpr const char* kX = "window.x";
  static constexpr const char* kY = "window.y";
  static constexpr const char* kWidth = "window.width";
  static constexpr const char* kHeight = "window.height";
  static constexpr const char* kDisplay = "window.display";
  static constexpr const char* kFullscreen = "window.fullscreen";

  static constexpr int kMinWidth = 180;
  static constexpr int kMinHeight = 320;

  SDL_Rect rect{0, 0, 540, 960};
  int display = 0;

  // usable: each display's usable bounds. size: a size asked for on the command line, used as
  // it is.
  static WindowPlacement Choose(const Preferences& preferences, const std::vector<SDL_Rect>& usable,
                                std::optional<SDL_Point> size = std::nullopt);
  // Remembers the placement, as one write.
  void Store(Preferences& preferences) const;

  static bool Fullscreen(const Preferences& preferences);
  static void ToggleFullscreen(Preferences& preferences);
};

}  // namespace engine
