/*
 * Draws the icon at three sizes and reads its pixels for see-through corners, a solid middle and
 * enough distinct colours.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/art/IconArt.h"

namespace game {
namespace {

// A rounded tile: clear corners for the desktop's background, a full picture inside.
TEST(IconArt, ARoundedTileWithAPictureAtEverySize) {
  for (int size : {16, 48, 512}) {
    SCOPED_TRACE(size);
    const engine::Bitmap icon = IconArt::Icon(size);
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    for (int x : {0, size - 1}) {
      for (int y : {0, size - 1}) EXPECT_EQ(icon.At(x, y).a, 0);
    }
    std::set<uint32_t> colours;
    for (int y = size / 8; y < size - size / 8; ++y) {
      for (int x = size / 8; x < size - size / 8; ++x) {
        const engine::Rgba c = icon.At(x, y);
        EXPECT_EQ(c.a, 255) << x << "," << y;
        colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
      }
    }
    // The inset is an eighth of the size: at 16 it is 2, leaving 12 by 12, or 144 pixels, so the
    // smallest icon has a lower bar.
    EXPECT_GT(colours.size(), size_t(size > 16 ? 100 : 20));
  }
}

}  // namespace
}  // namespace game
