/*
 * Checks how WindowPlacement::Choose turns stored preferences and the displays' usable areas into
 * a window rectangle, and how the fullscreen setting toggles. The areas are plain rectangles, so
 * no real display is needed, and fresh Preferences keep one case from affecting the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/WindowPlacement.h"

// SDL's rectangles live in the global namespace, where the comparisons must be found.
static bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// GoogleTest finds this by argument-dependent lookup and prints rectangles with it in failure
// messages, such as 530x943+695+84.
static void PrintTo(const SDL_Rect& r, std::ostream* out) {
  *out << r.w << "x" << r.h << "+" << r.x << "+" << r.y;
}

namespace engine {
namespace {

// A laptop screen with a panel along its top, and a tall monitor to its right.
const std::vector<SDL_Rect> kDisplays = {{0, 32, 1920, 1048}, {1920, 0, 1200, 1920}};

TEST(WindowPlacement, TheFirstWindowIsPortraitAndFitsItsDisplay) {
  struct Case {
    const char* name;
    std::vector<SDL_Rect> usable;
    int display;
    SDL_Rect expected;
  };
  // The height is 90% of the usable height and the width 9/16 of that, centred: 1048 gives 943 and
  // 530, at x (1920 - 530) / 2 = 695 and y 32 + 52 = 84. Where that is too wide, the width leads:
  // 400 gives 360 by 640. The tiny display still gets 180 by 320, placed at its origin.
  const std::vector<Case> cases = {
      {"landscape", kDisplays, 0, {695, 84, 530, 943}},
      {"the remembered display", kDisplays, 1, {2034, 96, 972, 1728}},
      {"narrow", {{0, 0, 400, 1000}}, 0, {20, 180, 360, 640}},
      {"tiny", {{0, 0, 160, 200}}, 0, {0, 0, 180, 320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences preferences;
    // Only the display is stored, so Choose has no remembered rectangle to start from.
    preferences.SetInt(WindowPlacement::kDisplay, c.display);
    WindowPlacement placement = WindowPlacement::Choose(preferences, c.usable);
    EXPECT_EQ(placement.rect, c.expected);
    EXPECT_EQ(placement.display, c.display);
  }
}

TEST(WindowPlacement, TheRememberedPlaceIsKeptWhileItFits) {
  struct Case {
    const char* name;
    SDL_Rect stored;
    int display;
    SDL_Rect expected;
    int expectedDisplay;
  };
  // A window past an edge is moved, not shrunk: 1700 + 600 exceeds 1920, so x becomes 1320, and y
  // becomes 1080 - 700 = 380. Index 2 is beyond the two displays, so display 0 takes over.
  const std::vector<Case> cases = {
      {"as left", {100, 200, 600, 700}, 0, {100, 200, 600, 700}, 0},
      {"on the second display", {2500, 300, 500, 900}, 1, {2500, 300, 500, 900}, 1},
      {"hanging off the edge", {1700, 900, 600, 700}, 0, {1320, 380, 600, 700}, 0},
      {"larger than the display", {0, 0, 4000, 3000}, 0, {0, 32, 1920, 1048}, 0},
      {"smaller than a window may be", {10, 40, 20, 30}, 0, {10, 40, 180, 320}, 0},
      {"on a display now gone", {5000, 300, 500, 900}, 2, {1420, 180, 500, 900}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences preferences;
    WindowPlacement{c.stored, c.display}.Store(preferences);
    WindowPlacement placement = WindowPlacement::Choose(preferences, kDisplays);
    EXPECT_EQ(placement.rect, c.expected);
    EXPECT_EQ(placement.display, c.expectedDisplay);
  }
}

TEST(WindowPlacement, ASizeAskedForIsUsedAsItIs) {
  Preferences preferences;
  WindowPlacement{{100, 200, 600, 700}, 0}.Store(preferences);
  // The size asked for replaces the stored width and height, while the stored position stays.
  WindowPlacement placement = WindowPlacement::Choose(preferences, kDisplays, SDL_Point{300, 400});
  EXPECT_EQ(placement.rect, (SDL_Rect{100, 200, 300, 400}));
}

TEST(WindowPlacement, FullscreenIsOffUntilToggled) {
  Preferences preferences;
  EXPECT_FALSE(WindowPlacement::Fullscreen(preferences));
  WindowPlacement::ToggleFullscreen(preferences);
  // Reads the key itself, to show that the toggle was stored.
  EXPECT_EQ(preferences.GetBool(WindowPlacement::kFullscreen), true);
  WindowPlacement::ToggleFullscreen(preferences);
  EXPECT_FALSE(WindowPlacement::Fullscreen(preferences));
}

}  // namespace
}  // namespace engine
