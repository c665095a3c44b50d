/*
 * Draws lines into an offscreen picture and samples world points on and beside them to check
 * width, colour blend, visible length and texture scrolling. Line() makes a line of even width in
 * the fixture's world; a test then sets the remaining fields, calls Draw() and reads pixels, with
 * Dark() deciding whether a point was drawn on.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "support/OffscreenFixture.h"

namespace {

using engine::Rgba;

constexpr Rgba kRed = Rgba::Hex(0xff0000);
constexpr Rgba kBlue = Rgba::Hex(0x0000ff);

// The small allowance keeps a nearly black pixel from counting as drawn.
bool Dark(Rgba c) { return c.r < 8 && c.g < 8 && c.b < 8; }

class LineRendererTest : public testing_support::OffscreenFixture {
 protected:
  engine::LineRenderer* Line(std::vector<glm::vec3> points, float width) {
    auto* line = world().CreateObject("Line")->AddComponent<engine::LineRenderer>();
    line->positions = std::move(points);
    line->SetWidth(width, width);
    return line;
  }
};

TEST_F(LineRendererTest, RibbonFollowsThePointsWithItsWidthAndColours) {
  engine::LineRenderer* line = Line({{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}}, 0.5f);
  line->SetColors(kRed, kBlue);
  Draw();
  // The path is 4 units long. The first point lies 0.5 along it, an eighth of the way, so still
  // mostly red; the second lies 3.5 along, seven eighths, so mostly blue.
  Rgba early = PixelAt({-1.5f, 0.0f}), late = PixelAt({0.0f, 1.5f});
  EXPECT_GT(early.r, 150);
  EXPECT_LT(early.b, 100);
  EXPECT_GT(late.b, 150);
  EXPECT_LT(late.r, 100);
  EXPECT_FALSE(Dark(PixelAt({-1.0f, 0.2f}))) << "inside the width";
  EXPECT_TRUE(Dark(PixelAt({-1.0f, 0.35f}))) << "beyond half the width";
  EXPECT_TRUE(Dark(PixelAt({1.0f, 0.0f}))) << "past the bend";
  EXPECT_TRUE(Dark(PixelAt({0.0f, 2.3f}))) << "past the end";
}

TEST_F(LineRendererTest, OnlyTheVisiblePartFromTheStartIsDrawn) {
  engine::LineRenderer* line = Line({{-4, 0, 0}, {4, 0, 0}}, 0.5f);
  struct Case {
    float visible;
    bool quarter, threeQuarters;
  };
  // The line runs from x = -4 to 4, so x = -2 is a quarter along and x = 2 three quarters; a
  // visible length of 0.5 ends at x = 0 between them. Values below 0 act as 0 and values above 1
  // as 1.
  for (Case c : {Case{1.0f, true, true}, Case{0.5f, true, false}, Case{0.0f, false, false},
                 Case{-3.0f, false, false}, Case{7.0f, true, true}}) {
    SCOPED_TRACE(c.visible);
    line->visibleLength = c.visible;
    Draw();
    // Dark and the expected lit flag must be opposites, hence NE.
    EXPECT_NE(Dark(PixelAt({-2.0f, 0.0f})), c.quarter);
    EXPECT_NE(Dark(PixelAt({2.0f, 0.0f})), c.threeQuarters);
  }
}

TEST_F(LineRendererTest, TextureRepeatsAlongTheLineAndScrolls) {
  // Lit in the first half of its length, see-through in the second.
  engine::Bitmap stripe(16, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) stripe.Set(x, y, Rgba::Hex(0xffffff));
  }
  engine::LineRenderer* line = Line({{-4, 0, 0}, {4, 0, 0}}, 0.5f);
  line->texture = engine::Sprite::Make("Stripe", std::move(stripe));
  line->textureRepeats = 2.0f;
  struct Case {
    float offset;
    float x[4];
    bool lit[4];
  };
  // Two repeats over 8 units make one repeat 4 units long, so the texture position at x is (x + 4)
  // / 4 plus the offset, and it is lit while its fraction is below 0.5. At x = -3 that is 0.25,
  // lit, with offset 0, and 0.75, dark, with offset 0.5. An offset of -7.5 gives -7.25, whose
  // fraction is again 0.75.
  const Case cases[] = {
      {0.0f, {-3, -1, 1, 3}, {true, false, true, false}},
      {0.5f, {-3, -1, 1, 3}, {false, true, false, true}},
      {-7.5f, {-3, -1, 1, 3}, {false, true, false, true}},
      // A quarter of a texture length is a quarter of a repeat: two units.
      {0.25f, {-3.5f, -2, 0, 2}, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    line->textureOffset = c.offset;
    Draw();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NE(Dark(PixelAt({c.x[i], 0.0f})), c.lit[i]) << "at x = " << c.x[i];
    }
  }
}

// One point, two equal points and a NaN point leave no segment with a direction. The first two
// draws need only return; the pixel check reads the last frame.
TEST_F(LineRendererTest, NothingToDrawIsNoTrouble) {
  engine::LineRenderer* line = Line({{0, 0, 0}}, 1.0f);
  Draw();
  line->positions = {{1, 1, 0}, {1, 1, 0}};
  Draw();
  line->positions = {{0, 0, 0}, {NAN, 0, 0}};
  Draw();
  EXPECT_TRUE(Dark(PixelAt({1.0f, 1.0f})));
}

}  // namespace
