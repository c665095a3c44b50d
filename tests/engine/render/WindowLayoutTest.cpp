/*
 * Checks how a window is divided into a scaled canvas and the bars to its left and right. One
 * parameterised test runs over a table of window shapes, comparing the canvas with the expected
 * rectangle and then walking the bars. The walk adds up widths, so that canvas and bars together
 * must account for the whole window width.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/WindowLayout.h"

namespace {

using engine::WindowLayout;
using Side = WindowLayout::Side;

constexpr int kCanvasWidth = 1080, kCanvasHeight = 1920;

struct Shape {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  int width, height;
  SDL_Rect canvas;
  int left, right;  // the bars' widths; 0 for none
};

class WindowLayoutTest : public testing::TestWithParam<Shape> {};

TEST_P(WindowLayoutTest, BarsFlankTheLetterboxedCanvasAndNeverOverlapIt) {
  const Shape& shape = GetParam();
  const WindowLayout layout =
      WindowLayout::Of(shape.width, shape.height, kCanvasWidth, kCanvasHeight);
  EXPECT_TRUE(SDL_RectEquals(&layout.canvas, &shape.canvas))
      << layout.canvas.x << "," << layout.canvas.y << " " << layout.canvas.w << "x"
      << layout.canvas.h;
  EXPECT_NEAR(layout.scale, float(shape.canvas.h) / kCanvasHeight, 0.002f);
  // The bar widths start at 0, so a side without a bar matches the 0 in the table.
  int left = 0, right = 0, covered = layout.canvas.w;
  for (const WindowLayout::Bar& bar : layout.bars) {
    SCOPED_TRACE(bar.side == Side::kLeft ? "left bar" : "right bar");
    EXPECT_FALSE(SDL_HasIntersection(&bar.rect, &layout.canvas));
    EXPECT_GT(bar.rect.w, 0);
    EXPECT_EQ(bar.rect.y, 0);
    EXPECT_EQ(bar.rect.h, shape.height);
    if (bar.side == Side::kLeft) {
      EXPECT_EQ(bar.rect.x, 0);
      EXPECT_EQ(bar.rect.x + bar.rect.w, layout.canvas.x);
      left = bar.rect.w;
    } else {
      EXPECT_EQ(bar.rect.x, layout.canvas.x + layout.canvas.w);
      EXPECT_EQ(bar.rect.x + bar.rect.w, shape.width);
      right = bar.rect.w;
    }
    covered += bar.rect.w;
  }
  EXPECT_EQ(left, shape.left);
  EXPECT_EQ(right, shape.right);
  if (layout.bars.size() == 2) {
    EXPECT_EQ(layout.bars.front().side, Side::kLeft);
  }
  if (!layout.bars.empty()) {
    EXPECT_EQ(covered, shape.width);
  }
}

// An odd pixel goes to the right: at 1920 x 1080 the canvas is 607.5 wide, cut to 607, and the
// remaining 1313 splits into 656 and 657. A single spare pixel therefore gives no left bar.
INSTANTIATE_TEST_SUITE_P(
    Shapes, WindowLayoutTest,
    testing::Values(Shape{"CanvasShape", 1080, 1920, {0, 0, 1080, 1920}, 0, 0},
                    Shape{"CanvasShapeHalved", 540, 960, {0, 0, 540, 960}, 0, 0},
                    Shape{"Wide16by9", 1920, 1080, {656, 0, 607, 1080}, 656, 657},
                    Shape{"Wide21by9", 2560, 1080, {976, 0, 607, 1080}, 976, 977},
                    Shape{"Wide4by3", 1440, 1080, {416, 0, 607, 1080}, 416, 417},
                    Shape{"OnePixelWider", 1081, 1920, {0, 0, 1080, 1920}, 0, 1},
                    Shape{"Taller", 1080, 2400, {0, 240, 1080, 1920}, 0, 0},
                    Shape{"Empty", 0, 0, {0, 0, 0, 0}, 0, 0}),
    [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

}  // namespace
