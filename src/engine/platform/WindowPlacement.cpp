/*
 * Chooses the window's opening rectangle from remembered values and the displays at hand, and
 * stores it again. Choose settles the display first, then the size, then the position, because
 * each step needs the one before. Store writes the same keys that Choose reads, while the
 * fullscreen flag is kept under a key of its own.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>

namespace engine {

namespace {

// The first window: as tall as the area allows with a margin, never wider than it.
SDL_Point FirstSize(const SDL_Rect& area) {
  // An area 1080 high gives a window 972 high and 546 wide, as the division drops the fraction.
  int height = area.h * 9 / 10;
  int width = height * 9 / 16;
  // Here the width is the limit: an area 500 wide gives 450 by 800.
  if (width > area.w * 9 / 10) {
    width = area.w * 9 / 10;
    height = width * 16 / 9;
  }
  return {std::max(width, WindowPlacement::kMinWidth),
          std::max(height, WindowPlacement::kMinHeight)};
}

// x placed so that [x, x + size) lies within [start, start + span) when it can.
int Within(int x, int size, int start, int span) {
  // When the size exceeds the span, start wins, so the left or top edge stays in view and the rest
  // hangs over the far side.
  return std::max(start, std::min(x, start + span - size));
}

}  // namespace

WindowPlacement WindowPlacement::Choose(const Preferences& preferences,
                                        const std::vector<SDL_Rect>& usable,
                                        std::optional<SDL_Point> size) {
  WindowPlacement placement;
  // With no display known the defaults stand: 540 by 960 at 0, 0.
  if (usable.empty()) return placement;
  int display = preferences.GetInt(kDisplay).value_or(0);
  // A remembered display that is no longer connected falls back to the first.
  if (display < 0 || display >= int(usable.size())) display = 0;
  const SDL_Rect& area = usable[display];
  placement.display = display;

  std::optional<int> width = preferences.GetInt(kWidth), height = preferences.GetInt(kHeight);
  SDL_Point chosen = FirstSize(area);
  if (size) {
    chosen = *size;
  } else if (width && height && *width > 0 && *height > 0) {
    // The upper bound is raised to the minimum because std::clamp needs low <= high; a tiny area
    // would break that.
    chosen = {std::clamp(*width, kMinWidth, std::max(area.w, kMinWidth)),
              std::clamp(*height, kMinHeight, std::max(area.h, kMinHeight))};
  }
  SDL_Rect& rect = placement.rect;
  rect.w = chosen.x;
  rect.h = chosen.y;

  std::optional<int> x = preferences.GetInt(kX), y = preferences.GetInt(kY);
  // With no saved position the window is centred. A saved x of 1800 for a width of 540 on an area
  // from 0 to 1920 becomes 1380.
  rect.x = Within(x.value_or(area.x + (area.w - rect.w) / 2), rect.w, area.x, area.w);
  rect.y = Within(y.value_or(area.y + (area.h - rect.h) / 2), rect.h, area.y, area.h);
  return placement;
}

void WindowPlacement::Store(Preferences& preferences) const {
  preferences.Batch([&] {
    preferences.SetInt(kX, rect.x);
    preferences.SetInt(kY, rect.y);
    preferences.SetInt(kWidth, rect.w);
    preferences.SetInt(kHeight, rect.h);
    preferences.SetInt(kDisplay, display);
  });
}

bool WindowPlacement::Fullscreen(const Preferences& preferences) {
  return preferences.GetBool(kFullscreen).value_or(false);
}

void WindowPlacement::ToggleFullscreen(Preferences& preferences) {
  // An unset flag counts as off, so the first toggle stores true.
  preferences.SetBool(kFullscreen, !Fullscreen(preferences));
}

}  // namespace engine
