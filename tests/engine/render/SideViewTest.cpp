/*
 * Checks drawing into the bars beside the letterboxed canvas, using a software renderer that
 * paints a plain SDL surface. The fixture floods that surface with one colour to stand for a
 * canvas already drawn, and a test view paints past its bar in another. RenderSides calls the view
 * for the bars of a layout, and the tests count colours along single rows to see what was painted.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/DrawCalls.h"
#include "engine/render/FrameSurvey.h"
#include "engine/render/Renderer.h"
#include "engine/render/SideView.h"
#include "engine/render/WindowLayout.h"
#include "support/EngineFixture.h"

namespace {

using engine::FrameSurvey;
using engine::Rgba;
using engine::SideSpace;
using engine::WindowLayout;

constexpr int kCanvasWidth = 90, kCanvasHeight = 160;
constexpr int kWindowWidth = 480, kWindowHeight = 200;  // canvas 112 wide at x 184
constexpr Rgba kCanvasInk = Rgba::Hex(0x2040e0);
constexpr Rgba kViewInk = Rgba::Hex(0xe02020);

// Fills its space and well beyond it, and a bar as wide as its figure; notes what it was given.
class Spill : public engine::SideView {
 public:
  int figure = 10;
  std::vector<SideSpace> spaces;

  void Draw(engine::Renderer& renderer, const SideSpace& space) override {
    spaces.push_back(space);
    SDL_Renderer* sdl = renderer.sdl();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, kViewInk.r, kViewInk.g, kViewInk.b, 255);
    // Sixty pixels too far on both sides: the left bar ends at 184, so this fill runs to 244 and
    // would cover canvas pixels unless the caller clips it.
    const SDL_FRect all{float(space.rect.x - 60), float(space.rect.y), float(space.rect.w + 120),
                        float(space.rect.h)};
    engine::DrawCalls::FillRect(sdl, &all);
    SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
    // Covers rows 50 to 59 only, so a test reading row 100 meets no white.
    const SDL_FRect figureBar{float(space.rect.x + 10), 50.0f, float(figure), 10.0f};
    engine::DrawCalls::FillRect(sdl, &figureBar);
  }
};

class SideViewTest : public testing_support::EngineFixture {
 protected:
  SideViewTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<engine::Renderer>(sdl_, kCanvasWidth, kCanvasHeight);
    view_ = world().CreateObject("Sides")->AddComponent<Spill>();
    SDL_FillRect(surface_, nullptr,
                 SDL_MapRGB(surface_->format, kCanvasInk.r, kCanvasInk.g, kCanvasInk.b));
  }
  ~SideViewTest() override {
    // The engine renderer was built on sdl_, which draws into surface_, so they go in the reverse
    // order of their making.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }

  Rgba Pixel(int x, int y) const {
    // The pitch counts bytes, so the row is found in bytes before it is read as 32-bit pixels. x
    // and y must lie inside the surface.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Rgba c;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  // Where the pixels of one row have the colour, as a count.
  int CountInRow(int y, Rgba color, int from, int to) const {
    int count = 0;
    for (int x = from; x < to; ++x) {
      const Rgba c = Pixel(x, y);
      count += c.r == color.r && c.g == color.g && c.b == color.b;
    }
    return count;
  }
  FrameSurvey::Parts Survey(const WindowLayout& layout) {
    survey_.Begin();
    renderer_->RenderSides(world(), layout);
    return survey_.End();
  }

  const WindowLayout layout_ =
      WindowLayout::Of(kWindowWidth, kWindowHeight, kCanvasWidth, kCanvasHeight);
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
  Spill* view_ = nullptr;
  FrameSurvey survey_{kWindowWidth, kWindowHeight};
};

TEST_F(SideViewTest, EachBarGetsItsRectAndTheScaleAndNothingReachesTheCanvas) {
  ASSERT_EQ(layout_.bars.size(), 2u);
  renderer_->RenderSides(world(), layout_);
  ASSERT_EQ(view_->spaces.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(view_->spaces[i].side, layout_.bars[i].side);
    EXPECT_TRUE(SDL_RectEquals(&view_->spaces[i].rect, &layout_.bars[i].rect));
    EXPECT_FLOAT_EQ(view_->spaces[i].scale, 1.25f);
  }
  const SDL_Rect& canvas = layout_.canvas;
  EXPECT_EQ(CountInRow(100, kViewInk, 0, canvas.x), canvas.x);
  EXPECT_EQ(CountInRow(100, kCanvasInk, canvas.x, canvas.x + canvas.w), canvas.w);
  EXPECT_EQ(CountInRow(100, kViewInk, canvas.x + canvas.w, kWindowWidth),
            kWindowWidth - canvas.x - canvas.w);
}

TEST_F(SideViewTest, APartRedrawsOnlyInsideThePart) {
  const SDL_Rect part{20, 40, 30, 30};
  renderer_->RenderSides(world(), layout_, &part);
  // Row 50 crosses the part, which spans columns 20 to 49. White counts too because the figure's
  // bar shares that row, though at width 10 it ends at column 19.
  EXPECT_EQ(CountInRow(50, kViewInk, 0, kWindowWidth) +
                CountInRow(50, {255, 255, 255, 255}, 0, kWindowWidth),
            part.w);
  EXPECT_EQ(CountInRow(10, kCanvasInk, 0, kWindowWidth), kWindowWidth);
  // Only the left bar meets the part.
  EXPECT_EQ(view_->spaces.size(), 1u);
}

TEST_F(SideViewTest, ASurveyFindsChangesOnlyWhereTheViewDrawsSomethingNew) {
  EXPECT_FALSE(Survey(layout_).empty());  // the first time, everything
  EXPECT_TRUE(Survey(layout_).empty());
  // The white bar on the left grows from columns 10-19 to 10-39, and the right one likewise, so
  // only pixels inside the bars change.
  view_->figure = 30;
  const FrameSurvey::Parts parts = Survey(layout_);
  ASSERT_FALSE(parts.empty());
  for (const SDL_Rect& part : parts) {
    EXPECT_FALSE(SDL_HasIntersection(&part, &layout_.canvas)) << part.x << " " << part.w;
  }
  EXPECT_TRUE(Survey(layout_).empty());
  view_->gameObject().SetActive(false);
  EXPECT_FALSE(Survey(layout_).empty());  // the bars go back to black
}

TEST_F(SideViewTest, AWindowOfTheCanvasShapeDrawsNoView) {
  const WindowLayout fitting =
      WindowLayout::Of(kCanvasWidth * 2, kCanvasHeight * 2, kCanvasWidth, kCanvasHeight);
  // At 180 x 320 the canvas fills the layout at scale 2 and leaves no bar. The surface itself
  // stays 480 x 200.
  renderer_->RenderSides(world(), fitting);
  EXPECT_TRUE(view_->spaces.empty());
  EXPECT_EQ(CountInRow(100, kCanvasInk, 0, kWindowWidth), kWindowWidth);
}

}  // namespace
