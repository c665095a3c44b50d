// The render caches stay within their pixel budgets while drawing the same pictures: solid colours
// share one texture, large sprites give up their pixels, fonts and turned copies are bounded.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Bitmap;
using engine::FontCache;
using engine::Rgba;
using engine::Sprite;
using engine::TextureCache;
using engine::TextureView;

constexpr int kWidth = 640, kHeight = 640;

// The software renderer drawing into a surface, or into a target texture as a window does.
class CacheBoundsTest : public ::testing::Test {
 protected:
  CacheBoundsTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~CacheBoundsTest() override {
    if (target_) SDL_DestroyTexture(target_);
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }

  void DrawIntoTexture(Uint32 format) {
    target_ = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    ASSERT_NE(target_, nullptr) << SDL_GetError();
    SDL_SetRenderTarget(sdl_, target_);
  }

  Rgba Pixel(int x, int y) const {
    SDL_Rect one{x, y, 1, 1};
    uint8_t p[4] = {};
    SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2], p[3]};
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* target_ = nullptr;
};

bool Near(Rgba a, Rgba b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// A screen shade fading in draws at each alpha what a blended fill would, from one texture.
TEST_F(CacheBoundsTest, ASolidColourServesEveryAlphaFromOneTexture) {
  struct Case {
    const char* name;
    Uint32 target;  // 0: the surface itself
  };
  const Case cases[] = {{"surface", 0}, {"canvas texture", SDL_PIXELFORMAT_RGBA32}};
  const Rgba under = Rgba::Hex(0x204060), shade = Rgba::Hex(0xe01e3c);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.target) DrawIntoTexture(c.target);
    TextureCache cache(sdl_);
    SDL_Texture* first = nullptr;
    for (uint8_t alpha : {uint8_t(40), uint8_t(128), uint8_t(230)}) {
      SDL_SetRenderDrawColor(sdl_, under.r, under.g, under.b, 255);
      SDL_RenderClear(sdl_);
      const TextureView* solid = cache.Solid(shade.WithAlpha(alpha / 255.0f), kWidth, kHeight);
      ASSERT_NE(solid, nullptr);
      if (!first) first = solid->texture;
      EXPECT_EQ(solid->texture, first) << "alpha " << int(alpha);
      solid->Prepare(Rgba{255, 255, 255, 255});
      SDL_RenderCopy(sdl_, solid->texture, nullptr, nullptr);
      SDL_RenderFlush(sdl_);
      const Rgba expected = Rgba::Mix(under, shade, alpha / 255.0f);
      EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 3), expected))
          << "alpha " << int(alpha) << ": " << int(Pixel(kWidth / 2, kHeight / 3).r);
    }
  }
}

// A large sprite's pixels live on in its texture only; asked for again, they are drawn again
// the same. A small one keeps its own (turning it in software needs them).
TEST_F(CacheBoundsTest, LargeSpritesLetTheirPixelsGoAndDrawThemAgainTheSame) {
  struct Case {
    const char* name;
    int side;
    int madeAfterAsking;
  };
  const Case cases[] = {{"large", 600, 2}, {"small", 100, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int made = 0;
    auto sprite = Sprite::Make("Counted", [&made, side = c.side] {
      ++made;
      Bitmap bitmap(side, side);
      bitmap.Set(side / 2, side / 3, Rgba::Hex(0x30c060));
      return bitmap;
    });
    TextureCache cache(sdl_);
    ASSERT_NE(cache.Get(sprite), nullptr);
    ASSERT_NE(cache.Get(sprite), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(sprite->size().x, c.side / Sprite::kDefaultPixelsPerUnit);
    EXPECT_EQ(made, 1) << "its size is known without drawing it again";
    EXPECT_EQ(sprite->bitmap().At(c.side / 2, c.side / 3), Rgba::Hex(0x30c060));
    EXPECT_EQ(made, c.madeAfterAsking);
  }
  // Pixels given rather than drawn cannot be drawn again, so they stay.
  auto given = Sprite::Make("Given", Bitmap(600, 600));
  TextureCache cache(sdl_);
  ASSERT_NE(cache.Get(given), nullptr);
  EXPECT_EQ(given->bitmap().width(), 600);
}

// Counters that change every frame at a large size stay within the pixel budget, and a label
// that went is drawn again at the same size.
TEST_F(CacheBoundsTest, FontCacheKeepsItsPixelBudget) {
  if (!std::filesystem::exists(FontCache::kRegularPath)) GTEST_SKIP() << "no DejaVu fonts";
  FontCache fonts(sdl_);
  const TextureView* first = fonts.Get("distance 0", 120, true);
  ASSERT_NE(first, nullptr);
  const int w = first->width, h = first->height;
  constexpr int kLabels = 80;
  for (int i = 1; i < kLabels; ++i) {
    ASSERT_NE(fonts.Get("distance " + std::to_string(i), 120, true), nullptr);
  }
  EXPECT_LT(fonts.size(), size_t(kLabels));
  EXPECT_LE(fonts.pixels(), FontCache::kDefaultBudget);
  const TextureView* again = fonts.Get("distance 0", 120, true);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->width, w);
  EXPECT_EQ(again->height, h);
  // One label larger than the whole budget is still drawn.
  FontCache tight(sdl_, 8, FontCache::kRegularPath, FontCache::kBoldPath, 100);
  EXPECT_NE(tight.Get("large", 120, false), nullptr);
  EXPECT_EQ(tight.size(), 1u);
}

// Debris spinning through every degree keeps the turned copies within their budget.
TEST_F(CacheBoundsTest, TurnedCopiesKeepTheirPixelBudget) {
  TextureCache cache(sdl_);
  auto piece = Sprite::Make("Piece", [] {
    Bitmap bitmap(200, 200);
    bitmap.Set(100, 100, Rgba::Hex(0xffffff));
    return bitmap;
  });
  for (int degrees = 0; degrees < 360; ++degrees) {
    ASSERT_NE(cache.Turned(piece, degrees, false, false), nullptr);
  }
  EXPECT_GT(cache.turnedPixels(), 0u);
  EXPECT_LE(cache.turnedPixels(), TextureCache::kTurnedBudget);
  const TextureView* straight = cache.Turned(piece, 0, false, false);
  ASSERT_NE(straight, nullptr);
  EXPECT_EQ(straight->width, 200);
}

}  // namespace
