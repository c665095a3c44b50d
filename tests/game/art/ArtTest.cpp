// The painted art: sprites sized with a clear margin, seamless distinct road tiles, the title
// filling the screen, cars, paints and kinds that differ, and drawing that is the same every time.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/art/CarArt.h"
#include "game/art/DroneArt.h"
#include "game/art/EffectArt.h"
#include "game/art/PropArt.h"
#include "game/art/RoadArt.h"
#include "game/art/TitleArt.h"

namespace game {
namespace {

using engine::Bitmap;

// Partly transparent pixels count in neither field, so the two need not add up to the bitmap's
// area.
struct AlphaCount {
  int opaque = 0;
  int clear = 0;
};

AlphaCount CountAlpha(const Bitmap& b) {
  AlphaCount count;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const uint8_t a = b.At(x, y).a;
      // Each comparison adds 0 or 1.
      count.opaque += a == 255;
      count.clear += a == 0;
    }
  }
  return count;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  // Sizes must match before the rows are compared, because the loop uses a's width and height to
  // read from both bitmaps.
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y) {
    // Four bytes per pixel, so alpha counts too: two pixels of the same colour but different alpha
    // are unequal.
    if (std::memcmp(a.Row(y), b.Row(y), a.width() * 4) != 0) return false;
  }
  return true;
}

// Mean absolute channel difference between two rows.
double RowDifference(const Bitmap& b, int y0, int y1) {
  // The sum runs over bytes rather than pixels, so alpha is averaged in and the result lies
  // between 0 and 255.
  double sum = 0;
  for (int x = 0; x < b.width() * 4; ++x) sum += std::abs(b.Row(y0)[x] - b.Row(y1)[x]);
  return sum / (b.width() * 4);
}

struct Sprite {
  std::string name;
  // Held as a function so that each bitmap is painted only when the test reaches it, under that
  // sprite's trace name.
  std::function<Bitmap()> make;
  int width;
  int height;
};

// Sprites sit on a transparent margin; their size is promised to the scene builders.
std::vector<Sprite> Sprites() {
  using P = PropArt;
  std::vector<Sprite> all = {
      {"car", [] { return CarArt::PlayerCar(1, 1); }, 192, 375},
      {"hover", [] { return CarArt::PlayerCar(8, 4); }, 192, 375},
      {"truck", [] { return CarArt::Traffic(2, 1); }, 192, 471},
      {"tank", [] { return CarArt::Boss(1); }, 317, 480},
      {"helicopter", [] { return CarArt::Boss(4); }, 384, 500},
      {"drone", [] { return DroneArt::Drone(5); }, 125, 125},
      {"hurdle", [] { return P::Hurdle(3); }, 221, 106},
      {"bullet", [] { return P::Bullet(2); }, 39, 87},
      {"coin", P::Coin, 87, 87},
      {"diamond", P::Diamond, 96, 96},
      {"key", P::Key, 96, 96},
      {"magnet", [] { return P::PickupBadge(P::Pickup::kMagnet); }, 106, 106},
      {"missile", P::Missile, 68, 173},
      {"warning", P::WarningSign, 125, 116},
      {"explosion", [] { return P::Explosion(3); }, 231, 231},
      {"gear", [] { return P::UiIcon(P::Icon::kSettings); }, 128, 128},
  };
  return all;
}

TEST(ArtTest, SpritesHaveTheirSizeAShapeAndAClearMargin) {
  for (const Sprite& sprite : Sprites()) {
    SCOPED_TRACE(sprite.name);
    const Bitmap b = sprite.make();
    // A wrong size ends the whole test here, so the sprites after it are not checked in that run.
    ASSERT_EQ(b.width(), sprite.width);
    ASSERT_EQ(b.height(), sprite.height);
    const AlphaCount count = CountAlpha(b);
    // More than a fiftieth of the area must be fully opaque. For the 125 by 125 drone that is
    // 15625 / 50 = 312 in whole numbers, so at least 313 pixels.
    EXPECT_GT(count.opaque, b.width() * b.height() / 50);
    EXPECT_GT(count.clear, 0);
    EXPECT_LT(b.At(0, 0).a, 8);  // at most a glow's faint edge
  }
}

TEST(ArtTest, RoadTilesAreOpaqueSeamlessAndDistinct) {
  std::vector<Bitmap> tiles;
  for (int theme = 1; theme <= RoadArt::kThemeCount; ++theme) {
    SCOPED_TRACE(theme);
    Bitmap tile = RoadArt::Tile(theme);
    ASSERT_EQ(tile.width(), 576);
    ASSERT_EQ(tile.height(), 919);
    EXPECT_EQ(CountAlpha(tile).opaque, tile.width() * tile.height());
    // The first and last rows are identical, so tiles laid end to end share a row at the join.
    EXPECT_EQ(std::memcmp(tile.Row(0), tile.Row(tile.height() - 1), tile.width() * 4), 0);
    // Across the seam the picture must change no more than it does between rows elsewhere.
    const int h = tile.height();
    // Rows h - 1 and 0 are the same picture row, which puts rows h - 2 and 1 two steps apart
    // across the join. The yardstick is therefore the difference between rows y and y + 2, summed
    // over the h - 2 such pairs, 917 for a height of 919.
    double inside = 0;
    for (int y = 0; y + 2 < h; ++y) inside += RowDifference(tile, y, y + 2);
    // The seam may differ by up to three times the average. The added 1 keeps a nearly flat tile,
    // whose average is close to 0, from failing over a tiny step.
    EXPECT_LT(RowDifference(tile, h - 2, 1), 3 * inside / (h - 2) + 1);
    // The move comes last because it may empty the tile, which the checks above still read.
    tiles.push_back(std::move(tile));
  }
  // Themes count from 1 but the vector from 0, so tiles[0] is theme 1.
  EXPECT_FALSE(SamePixels(tiles[0], tiles[1]));
  EXPECT_FALSE(SamePixels(tiles[1], tiles[2]));
}

TEST(ArtTest, TitleFillsTheScreen) {
  const Bitmap title = TitleArt::Background();
  ASSERT_EQ(title.width(), 1080);
  ASSERT_EQ(title.height(), 1920);
  EXPECT_EQ(CountAlpha(title).opaque, 1080 * 1920);
  // The hero car's red paint shows in the middle band.
  int red = 0;
  // The band is 600 rows of 280 pixels, 168000 in all, so the 5000 asked for is about 3 percent.
  // The limit on green keeps white and yellow, which are also strong in red, from being counted.
  for (int y = 900; y < 1500; ++y) {
    for (int x = 400; x < 680; ++x) red += title.At(x, y).r > 150 && title.At(x, y).g < 80;
  }
  EXPECT_GT(red, 5000);
}

TEST(ArtTest, EveryPaintOfEveryCarLooksDifferent) {
  const struct {
    const char* family;
    std::function<Bitmap(int, int)> draw;
    int kinds, paints;
  } families[] = {{"car", CarArt::PlayerCar, CarArt::kCarCount, CarArt::kPaintCount},
                  {"traffic", CarArt::Traffic, CarArt::kTrafficCount, CarArt::kTrafficPaintCount}};
  for (const auto& f : families) {
    for (int kind = 1; kind <= f.kinds; ++kind) {
      std::vector<Bitmap> paints;
      // All paints of one kind are held together so that each pair can be compared once; four
      // paints would give six pairs.
      for (int paint = 1; paint <= f.paints; ++paint) paints.push_back(f.draw(kind, paint));
      for (size_t i = 0; i < paints.size(); ++i) {
        for (size_t j = i + 1; j < paints.size(); ++j) {
          EXPECT_FALSE(SamePixels(paints[i], paints[j]))
              << f.family << " " << kind << " paints " << i + 1 << " and " << j + 1;
        }
      }
    }
  }
}

TEST(ArtTest, KindsDifferFromEachOther) {
  // Every entry takes just a kind, so the lambdas fix the other argument, such as paint 1, and a
  // difference found can't come from the paint.
  const std::vector<std::function<Bitmap(int)>> families = {
      [](int k) { return CarArt::PlayerCar(k, 1); },
      DroneArt::Drone,
      [](int k) { return CarArt::Traffic(k, 1); },
      [](int k) { return CarArt::Boss(k, true); },
      CarArt::BossTurret,
      PropArt::Hurdle,
      PropArt::Bullet,
      PropArt::Explosion};
  // Matched to the families by position: adding or moving a family means doing the same here.
  const int counts[] = {
      CarArt::kCarCount,     DroneArt::kDroneCount, CarArt::kTrafficCount,    CarArt::kBossCount, 3,
      PropArt::kHurdleCount, PropArt::kBulletCount, PropArt::kExplosionFrames};
  for (size_t f = 0; f < families.size(); ++f) {
    // The last family, the explosion frames, counts from 0 and the others from 1. A new family
    // that counts from 1 must go before it.
    const int first = f == families.size() - 1 ? 0 : 1;
    // Each kind is compared with the next, so the loop stops one short of the last: a count of 3
    // starting at 1 compares 1 with 2 and 2 with 3.
    for (int k = first; k < first + counts[f] - 1; ++k) {
      EXPECT_FALSE(SamePixels(families[f](k), families[f](k + 1)))
          << "family " << f << " kind " << k;
    }
  }
}

TEST(ArtTest, DrawingIsDeterministic) {
  // Each side paints afresh, so state left over from the first drawing or an unseeded random
  // choice would show as a difference.
  EXPECT_TRUE(SamePixels(CarArt::PlayerCar(4, 4), CarArt::PlayerCar(4, 4)));
  EXPECT_TRUE(SamePixels(RoadArt::Tile(2), RoadArt::Tile(2)));
}

TEST(ArtTest, OutOfRangeNumbersFallBackToTheNearestValidOne) {
  // Both numbers are limited separately: car 0 becomes 1 and paint 99 becomes 4.
  EXPECT_TRUE(SamePixels(CarArt::PlayerCar(0, 99), CarArt::PlayerCar(1, 4)));
  EXPECT_TRUE(SamePixels(CarArt::Boss(-3), CarArt::Boss(1)));
  EXPECT_TRUE(SamePixels(DroneArt::Drone(42), DroneArt::Drone(10)));
  EXPECT_TRUE(SamePixels(RoadArt::Tile(7), RoadArt::Tile(1)));
  // Frames count from 0, so the highest valid one is the count less 1.
  EXPECT_TRUE(
      SamePixels(PropArt::Explosion(100), PropArt::Explosion(PropArt::kExplosionFrames - 1)));
}

TEST(EffectArtHue, TheSliderGoesRoundTheColourWheelNeverQuiteBlack) {
  struct Case {
    float v;
    engine::Color expected;
  };
  // The expected path runs from red through magenta to blue, then green, and back to red at 1.
  // Each channel is a share from 0 to 1 raised by 0.05, so a full one reads 1.05, an absent one
  // 0.05 and the half shares at 1/6 read 0.55.
  const Case cases[] = {{0.0f, {1.05f, 0.05f, 0.05f, 1}},
                        {1.0f / 6, {0.55f, 0.05f, 0.55f, 1}},
                        {1.0f / 3, {0.05f, 0.05f, 1.05f, 1}},
                        {2.0f / 3, {0.05f, 1.05f, 0.05f, 1}},
                        {1.0f, {1.05f, 0.05f, 0.05f, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    engine::Color got = EffectArt::Hue(c.v);
    // A tolerance is needed because sixths and thirds have no exact float value.
    EXPECT_NEAR(got.r, c.expected.r, 1e-4f);
    EXPECT_NEAR(got.g, c.expected.g, 1e-4f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-4f);
  }
}

}  // namespace
}  // namespace game
