/*
 * Checks that a sprite asked to draw ahead runs its generator once on another thread, and that
 * after a release the next use runs it again on the calling thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/render/Sprite.h"

namespace {

using engine::Bitmap;
using engine::Rgba;
using engine::Sprite;

// A generator that tells which thread drew and how often.
struct Drawing {
  std::atomic<int> runs{0};
  std::thread::id drawer;

  Sprite::Generator Generator() {
    // The lambda keeps a bare pointer to this Drawing, so the tests declare it before the sprite
    // that uses it.
    return [this] {
      // Written before the atomic count goes up, so a thread that has read the new count can then
      // read this plain field.
      drawer = std::this_thread::get_id();
      ++runs;
      Bitmap bitmap(3, 2);
      bitmap.Set(1, 1, Rgba::Hex(0x336699));
      return bitmap;
    };
  }
};

TEST(SpriteDrawAheadTest, DrawsOnAnotherThreadOnceAndTheFirstUseGetsThosePixels) {
  Drawing drawing;
  auto sprite = Sprite::Make("ahead", drawing.Generator());
  sprite->DrawAhead();
  sprite->DrawAhead();  // already on its way
  const Bitmap& pixels = sprite->bitmap();
  EXPECT_EQ(pixels.width(), 3);
  EXPECT_EQ(pixels.At(1, 1), Rgba::Hex(0x336699));
  EXPECT_EQ(drawing.runs, 1);
  EXPECT_NE(drawing.drawer, std::this_thread::get_id());
  sprite->DrawAhead();  // drawn: nothing more to do
  sprite->bitmap();
  EXPECT_EQ(drawing.runs, 1);
}

TEST(SpriteDrawAheadTest, PixelsLetGoAreDrawnAgainWhereAsked) {
  Drawing drawing;
  auto sprite = Sprite::Make("again", drawing.Generator());
  sprite->DrawAhead();
  sprite->bitmap();
  ASSERT_TRUE(sprite->Release());
  EXPECT_EQ(sprite->bitmap().At(1, 1), Rgba::Hex(0x336699));
  EXPECT_EQ(drawing.runs, 2);
  EXPECT_EQ(drawing.drawer, std::this_thread::get_id());
}

}  // namespace
