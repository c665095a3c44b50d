/*
 * Draws a side sheet into a plain memory surface and counts pixels of exact colours to tell where
 * the ground, the card and the edge landed. The fixture owns the surface and the renderers on top
 * of it, and one test walks bars of several widths on both sides of the canvas. Around the least
 * width a card needs, the count must switch from ground alone to ground with a card.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Renderer.h"
#include "game/core/SideSheet.h"
#include "support/EngineFixture.h"

namespace {

using engine::Rgba;
using engine::SideSpace;
using engine::WindowLayout;
using game::SideLook;
using game::SideSheet;

constexpr Rgba kGround = Rgba::Hex(0x101010);
constexpr Rgba kCard = Rgba::Hex(0x3050a0);
const SideLook kLook{kGround,
                     kCard,
                     Rgba::Hex(0xffb000),
                     Rgba::Hex(0xffffff),
                     Rgba::Hex(0xa0a0a0),
                     Rgba::Hex(0x000000),
                     Rgba::Hex(0x30d080)};

// Side sheets drawn into a bar of a window through the software renderer.
class SideSheetTest : public testing_support::EngineFixture {
 protected:
  // Built from the bottom up: the software renderer draws into the surface, and the engine's
  // renderer wraps that one.
  SideSheetTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1200, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<engine::Renderer>(sdl_);
  }
  ~SideSheetTest() override {
    // Taken down in reverse, so that nothing is destroyed while a layer above still refers to it.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  // Pixels of the colour in the rectangle.
  int Count(Rgba color, SDL_Rect in) const {
    int count = 0;
    for (int y = in.y; y < in.y + in.h; ++y) {
      // The pitch is in bytes, so the row is found through a byte pointer before being read as
      // 32-bit pixels. The rectangle is not clipped and must lie within the surface.
      const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
      for (int x = in.x; x < in.x + in.w; ++x) {
        Rgba c;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &c.r, &c.g, &c.b,
                    &c.a);
        // Alpha is left out of the comparison; each match adds 1.
        count += c.r == color.r && c.g == color.g && c.b == color.b;
      }
    }
    return count;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
};

TEST_F(SideSheetTest, ABarTooNarrowForACardKeepsItsPlainGroundAndEdge) {
  SideSheet sheet;
  sheet.title = "RUN";
  sheet.lines = {{SideSheet::Style::kBar, {}, 0.5f}};
  struct Case {
    WindowLayout::Side side;
    int width;  // canvas pixels at a scale of 1
    bool card;
  };
  // The two middle widths sit on either side of the limit: one pixel under `kLeastWidth` gives no
  // card, exactly `kLeastWidth` gives one.
  const Case cases[] = {{WindowLayout::Side::kLeft, 300, false},
                        {WindowLayout::Side::kRight, int(SideSheet::kLeastWidth) - 1, false},
                        {WindowLayout::Side::kLeft, int(SideSheet::kLeastWidth), true},
                        {WindowLayout::Side::kRight, 1100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Clears the last case's pixels, which would otherwise be counted beyond a narrower bar.
    SDL_FillRect(surface_, nullptr, 0);
    const SideSpace space{c.side, {0, 0, c.width, 400}, 1.0f};
    game::DrawSideSheets(*renderer_, space, {sheet}, kLook);
    // The edge touches the canvas: the last four columns of a left bar (296 to 299 at width 300),
    // the first four of a right one.
    const int edgeX = c.side == WindowLayout::Side::kLeft ? c.width - 4 : 0;
    EXPECT_EQ(Count(kCard, {edgeX, 0, 4, 400}), 4 * 400) << "the edge beside the canvas";
    // Eight pixels off each end keep the edge, drawn in the card's colour, out of the count.
    const SDL_Rect inside{8, 0, c.width - 16, 400};
    EXPECT_EQ(Count(kCard, inside) > 0, c.card);
    if (!c.card) {
      EXPECT_EQ(Count(kGround, inside), inside.w * inside.h);
    }
    EXPECT_EQ(SideSheet::CardWidth(space) > 0, c.card);
    EXPECT_LE(SideSheet::CardWidth(space), SideSheet::kMostWidth);
    EXPECT_EQ(Count(kGround, {c.width, 0, 1200 - c.width, 400}), 0) << "nothing beyond the bar";
  }
}

}  // namespace
