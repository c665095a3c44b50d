// Paints the three road themes (asphalt, offroad, snow) as tiles that repeat seamlessly, at half
// resolution, from noise and a few painted details.

#include "game/art/RoadArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "engine/render/Painter.h"

namespace game {

namespace {

using engine::Bitmap;
using engine::Blend;
using engine::Contour;
using engine::Paint;
using engine::Painter;
using engine::Rgba;
using engine::Shape;
using glm::vec2;

// Builds a road tile by filling the canvas from a per-pixel colour function, painting details over
// it and then matching the last row to the first. Drawing is in world units with x = 0 at the
// road's centre and y growing down the tile. Noise takes a whole number of cells per period and
// decorations go through Wrapped, so both carry on across the seam. Randomness comes from hashing
// fixed seeds with an item's index, so a theme's layout is the same on each call.
constexpr float kPpu = RoadArt::kPixelsPerUnit;
constexpr int kWidthPx = static_cast<int>(RoadArt::kTileWidth * kPpu);
constexpr int kHeightPx = static_cast<int>(RoadArt::kTileHeight * kPpu);
// The height 19.15 * 48 = 919.2 is cut to 919 rows, so the period is 918 rows, or 19.125 units.
// Repeating content must use kPeriod, not kTileHeight, or it drifts at the seam.
constexpr int kPeriodPx = kHeightPx - 1;
constexpr float kPeriod = kPeriodPx / kPpu;  // the content repeats every kPeriod units
constexpr float kRoadEdge = 5.3f;
constexpr float kLanes[5] = {-4.2f, -2.14f, 0, 2.14f, 4.2f};
// Midway between neighbouring lane centres, e.g. (-4.2 - 2.14) / 2 = -3.17.
constexpr float kDividers[4] = {-3.17f, -1.07f, 1.07f, 3.17f};
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Eased step from 0 to 1. Needs edge0 < edge1, since equal edges divide by zero. A quarter of the
// way gives 0.0625 * 2.5, about 0.16.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Noise that repeats with the tile: `cells` lattice cells per period down, square cells across.
float TileNoise(uint32_t seed, vec2 p, int cells) {
  // Going down one period covers exactly `cells` lattice cells, the same count that is passed on
  // as the repeat length. The 50 added to x keeps it positive across the tile: at 140 cells, x =
  // -6 lands near 6.
  const float scale = cells / kPeriod;
  return Painter::Noise(seed, p.x * scale + 50, p.y * scale, 0, cells);
}

float TileFractal(uint32_t seed, vec2 p, int cells) {
  const float scale = cells / kPeriod;
  return Painter::Fractal(seed, p.x * scale + 50, p.y * scale, 0, cells);
}

// Wobbling road edge, so dirt and snow roads do not look ruled.
float EdgeAt(uint32_t seed, float y, float wobble) {
  // Sampling at x = 0 makes the edge depend on y alone, so both sides of the road share one
  // wobble. A noise value of 0.5 leaves the edge at kRoadEdge.
  return kRoadEdge + (TileNoise(seed, {0, y}, 24) - 0.5f) * wobble;
}

// Draws `draw(y)` at y and one period above and below, so decorations wrap around the seam.
void Wrapped(float y, const std::function<void(float)>& draw) {
  // The callback runs three times and must paint the same picture each time, so callers key Rand
  // by item index instead of advancing a generator. A shape 2 units tall at y = 18.5 also gets a
  // copy at -0.625, which fills in its cut-off part at the top.
  for (float shift : {-kPeriod, 0.0f, kPeriod}) draw(y + shift);
}

float Rand(uint32_t seed, uint32_t i) { return Painter::Hash(seed, i); }

// A whole number of dashes per period keeps the spacing even across the seam. Six dashes give a
// step of 3.1875 units, and a fraction of 0.5 makes them about 1.6 long.
void DashedLines(Painter& p, float width, int dashes, float dashFraction, Rgba color) {
  const float step = kPeriod / dashes;
  for (float x : kDividers) {
    for (int i = 0; i < dashes; ++i) {
      Wrapped((i + 0.3f) * step, [&](float y) {
        p.Fill(p.RoundRect(x - width / 2, y, width, step * dashFraction, width * 0.3f), color);
      });
    }
  }
}

// Things that only change down the tile (edges, tyre tracks), worked out once per pixel row:
// the pattern fills visit pixels row by row.
struct RowCache {
  // Impossible row position, so the first Update does the work.
  float y = -1e9f;
  float edge = kRoadEdge;
  float tracks[10] = {};
  float tread = 1;

  void Update(float rowY, uint32_t edgeSeed, float wobble, float sway, float waves) {
    // The row position is the whole cache key, so one instance must be given the same seed and
    // shape settings on every call. Visiting pixels in another order costs speed but does not
    // change the result.
    if (rowY == y) return;
    y = rowY;
    edge = EdgeAt(edgeSeed, y, wobble);
    int i = 0;
    for (float lane : kLanes) {
      for (float side : {-0.45f, 0.45f}) {
        // `waves` must be whole for the sway to meet itself at the seam. Adding the lane position
        // to the phase keeps the lanes from swaying in step. Five lanes with two sides fill the
        // ten entries.
        tracks[i++] = lane + side + sway * std::sin(kTwoPi * (y / kPeriod * waves + lane));
      }
    }
    tread = 0.85f + 0.15f * std::sin(kTwoPi * y * 4.7f);
  }
  float Track(float x, float inner, float outer) const {
    float track = 0;
    // Takes the strongest track instead of a sum, so the result stays within 0 to 1. With inner
    // 0.05 and outer 0.13, a pixel 0.09 from a centre gets 0.5.
    for (float centre : tracks)
      track = std::max(track, 1 - Smooth(inner, outer, std::abs(x - centre)));
    return track;
  }
};

// Makes the last row an exact copy of the first: the seam row that tiles share.
void SealSeam(Bitmap& tile) {
  // Four bytes per pixel. This has to come after all painting and grain, as later drawing could
  // make the two rows differ again.
  std::memcpy(tile.Row(tile.height() - 1), tile.Row(0), tile.width() * 4);
}

// [SECTION] asphalt

Rgba AsphaltAt(vec2 p) {
  const float ax = std::abs(p.x);
  if (ax > kRoadEdge + 0.3f) {  // verge grass
    const float n = TileFractal(11, p, 48);
    return Rgba::Mix(Rgba::Hex(0x2f6b2a), Rgba::Hex(0x5a9a3a), n);
  }
  // Broad blotches about one unit across, plus finer speckle a quarter of that size. The weights
  // add up to 1.
  const float n = TileNoise(12, p, 20) * 0.6f + TileNoise(13, p, 80) * 0.4f;
  Rgba c = Rgba::Mix(Rgba::Hex(0x2f3237), Rgba::Hex(0x47494f), n);
  float wear = 0;  // tyres polish two darker paths in every lane
  for (float lane : kLanes) {
    for (float side : {-0.5f, 0.5f}) {
      wear = std::max(wear, 1 - Smooth(0.05f, 0.3f, std::abs(p.x - lane - side)));
    }
  }
  c = c.Darker(0.12f * wear);
  return c.Darker(0.35f * Smooth(kRoadEdge - 0.6f, kRoadEdge, ax));  // kerb shadow
}

void AsphaltKerbs(Painter& p) {
  // Must be even, or two blocks of the same colour would meet at the seam.
  constexpr int kBlocks = 24;
  const float step = kPeriod / kBlocks;
  for (float side : {-1.0f, 1.0f}) {
    const float x = side > 0 ? kRoadEdge : -kRoadEdge - 0.3f;
    for (int i = 0; i < kBlocks; ++i) {
      const Rgba color = i % 2 ? Rgba::Hex(0xd8282f) : Rgba::Hex(0xf1f1ee);
      Wrapped(i * step, [&](float y) {
        p.FillVertical(p.Rect(x, y, 0.3f, step), color, color.Darker(0.12f));
      });
    }
    // A dark, light, dark gradient across the kerb makes it look rounded. It runs past both ends
    // of the tile, so it needs no wrapping.
    p.Fill(p.Rect(x, -1, 0.3f, kPeriod + 2),
           Paint::Linear(
               {x, 0}, {x + 0.3f, 0},
               {{0, Rgba{0, 0, 0, 60}}, {0.5f, Rgba{255, 255, 255, 40}}, {1, Rgba{0, 0, 0, 70}}}));
  }
}

void AsphaltPatches(Painter& p) {
  for (uint32_t i = 0; i < 5; ++i) {
    const float x = -4.5f + Rand(21, i) * 9;
    const float w = 0.8f + Rand(22, i) * 1.4f;
    const float h = 0.8f + Rand(23, i) * 2.2f;
    Wrapped(Rand(24, i) * kPeriod, [&](float y) {
      const Shape patch = p.RoundRect(x, y, w, h, 0.1f);
      p.Fill(patch, Rgba::Hex(0x26282c, 60));
      p.Stroke(patch, 0.04f, Rgba::Hex(0x1c1d20, 90));
    });
  }
  for (uint32_t i = 0; i < 7; ++i) {  // sealed cracks
    const float x0 = -5 + Rand(31, i) * 10;
    Wrapped(Rand(32, i) * kPeriod, [&](float y0) {
      Contour crack{{x0, y0}};
      for (int k = 1; k < 6; ++k) {
        // Steps go downward from the previous point. The stride of 8 gives each crack its own hash
        // indices, as k stays below 8.
        crack.push_back({crack.back().x + (Rand(33, i * 8 + k) - 0.5f) * 0.6f,
                         crack.back().y + 0.15f + Rand(34, i * 8 + k) * 0.35f});
      }
      p.Fill(p.Line(crack, 0.05f), Rgba::Hex(0x18191c, 150));
    });
  }
}

void DrawAsphalt(Painter& p) {
  p.FillAll(Paint::Pattern(AsphaltAt, 2));
  // Kerbs follow the patches so that a patch reaching the road edge goes beneath them, and the
  // lane paint goes on last.
  AsphaltPatches(p);
  AsphaltKerbs(p);
  const Rgba paint = Rgba::Hex(0xf2f2ea, 235);
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Rect(side * 5.02f - 0.07f, -1, 0.14f, kPeriod + 2), paint);
  }
  DashedLines(p, 0.13f, 6, 0.5f, paint);
}

// [SECTION] offroad

struct DirtPattern {
  RowCache row;

  Rgba operator()(vec2 p) {
    // Refreshes the row's edge and tracks before they are read below; the call changes the
    // functor's own state.
    row.Update(p.y, 41, 0.5f, 0.07f, 2);
    const float edge = row.edge;
    const float ax = std::abs(p.x);
    const float n = TileFractal(42, p, 16);
    Rgba road = Rgba::Mix(Rgba::Hex(0xc9a06a), Rgba::Hex(0xdcb883), n);
    // Tracks come and go, as if some cars had kept to the lane and others had not.
    const float fade = Smooth(0.3f, 0.6f, TileNoise(44, {p.x * 0.2f, p.y}, 6));
    road = Rgba::Mix(road, Rgba::Hex(0x9a7447),
                     row.Track(p.x, 0.05f, 0.13f) * 0.4f * row.tread * fade);
    if (ax < edge - 0.25f) return road;
    const float fine = TileNoise(43, p, 140);
    Rgba rough = Rgba::Mix(Rgba::Hex(0x9a6a3c), Rgba::Hex(0xb98a55), n);
    rough = Rgba::Mix(rough, Rgba::Hex(0x7e5a33), Smooth(0.6f, 0.8f, fine) * 0.6f);
    const Rgba c = Rgba::Mix(road, rough, Smooth(edge - 0.25f, edge + 0.1f, ax));
    return c.Darker(0.2f * Smooth(edge - 0.5f, edge, ax) * (1 - Smooth(edge, edge + 0.2f, ax)));
  }
};

// Sizes scale with r. The highlight sits up and left and the shadow falls down and right, as for
// the bushes and pines.
void Rock(Painter& p, vec2 c, float r, uint32_t seed) {
  const Shape rock = p.Blob(c.x, c.y, r, 0.25f, seed, 5);
  p.DropShadow(rock, {r * 0.2f, r * 0.3f}, r * 0.25f, Rgba{40, 20, 0, 110});
  p.Fill(rock, Paint::Radial({c.x - r * 0.35f, c.y - r * 0.35f}, r * 1.4f, Rgba::Hex(0xb8aa98),
                             Rgba::Hex(0x5f5346)));
  p.Stroke(rock, r * 0.08f, Rgba::Hex(0x3d342b, 200));
}

void DryBush(Painter& p, vec2 c, float r, uint32_t seed) {
  const Shape bush = p.Blob(c.x, c.y, r, 0.35f, seed, 9);
  p.DropShadow(bush, {r * 0.2f, r * 0.3f}, r * 0.3f, Rgba{40, 20, 0, 100});
  p.Fill(bush, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.3f, Rgba::Hex(0xa39a4a),
                             Rgba::Hex(0x5b5424)));
  for (int k = 0; k < 7; ++k) {  // twigs
    // One twig per seventh of a circle, shifted at random within its share, so they spread all
    // round. Their length of 1.15 r lets the tips poke out of the bush.
    const float a = kTwoPi * (k + Rand(seed, 40 + k)) / 7;
    p.Fill(p.Line(c, c + vec2(std::cos(a), std::sin(a)) * r * 1.15f, r * 0.07f),
           Rgba::Hex(0x4a3c22, 200));
  }
  p.Fill(p.Blob(c.x - r * 0.25f, c.y - r * 0.25f, r * 0.45f, 0.3f, seed + 1, 6),
         Rgba::Hex(0xc4b86a, 120));
}

void OffroadSides(Painter& p) {
  for (uint32_t i = 0; i < 16; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const float x = side * (5.6f + Rand(51, i) * 0.7f);
    // Each item gets its own sixteenth of the period, about 1.2 units, which avoids large gaps.
    // Odd items go right and even ones left.
    Wrapped(kPeriod * (i + Rand(52, i)) / 16, [&](float y) {
      if (i % 3 == 0) {
        DryBush(p, {x, y}, 0.35f + Rand(53, i) * 0.25f, i * 7 + 1);
      } else {
        Rock(p, {x, y}, 0.15f + Rand(54, i) * 0.25f, i * 5 + 2);
      }
    });
  }
  for (uint32_t i = 0; i < 60; ++i) {  // pebbles spill onto the road
    const float side = i % 2 ? 1.0f : -1.0f;
    const float x = side * (4.6f + Rand(55, i) * 1.4f);
    Wrapped(Rand(56, i) * kPeriod, [&](float y) {
      const float r = 0.03f + Rand(57, i) * 0.05f;
      p.Fill(p.Circle(x + r * 0.3f, y + r * 0.4f, r), Rgba{60, 35, 10, 90});
      p.Fill(p.Circle(x, y, r), Rgba::Mix(Rgba::Hex(0x8c7b66), Rgba::Hex(0xc9b9a0), Rand(58, i)));
    });
  }
}

void DrawOffroad(Painter& p) {
  p.FillAll(Paint::Pattern(DirtPattern{}, 2));
  OffroadSides(p);
  // Old paint, mostly worn off by the dust.
  const int dashes = 6;
  const float step = kPeriod / dashes;
  for (float x : kDividers) {
    for (int i = 0; i < dashes; ++i) {
      Wrapped(i * step, [&](float y) {
        const Shape dash = p.RoundRect(x - 0.07f, y, 0.14f, step * 0.45f, 0.04f);
        p.Fill(dash, Paint::Pattern([](vec2 q) {
                 const float n = TileNoise(61, q, 120);
                 // Noise below 0.35 leaves the paint invisible and above 0.6 gives its full 60%
                 // opacity, which breaks the dash into flakes.
                 return Rgba::Hex(0xf4ecd8).WithAlpha(0.6f * Smooth(0.35f, 0.6f, n));
               }));
      });
    }
  }
}

// [SECTION] snow

struct SnowPattern {
  RowCache row;

  Rgba operator()(vec2 p) {
    row.Update(p.y, 71, 0.45f, 0.05f, 3);
    const float edge = row.edge;
    const float ax = std::abs(p.x);
    const float n = TileFractal(72, p, 18);
    Rgba road = Rgba::Mix(Rgba::Hex(0xc9d6e4), Rgba::Hex(0xe2eaf3), n);
    // Unlike on dirt, the fade stops at 0.35, so tracks thin out but do not vanish.
    const float fade = 0.35f + 0.65f * Smooth(0.3f, 0.7f, TileNoise(74, {p.x * 0.2f, p.y}, 6));
    const float slush = TileNoise(73, p, 60);
    road = Rgba::Mix(road, Rgba::Mix(Rgba::Hex(0x93a3b8), Rgba::Hex(0xb3c1d1), slush),
                     row.Track(p.x, 0.07f, 0.19f) * 0.55f * fade);
    const Rgba bank = Rgba::Mix(Rgba::Hex(0xf4f8fd), Rgba::Hex(0xffffff), n);
    Rgba c = Rgba::Mix(road, bank, Smooth(edge - 0.1f, edge + 0.15f, ax));
    // Blue shade on the road side of each bank.
    const float shade =
        Smooth(edge - 0.5f, edge - 0.05f, ax) * (1 - Smooth(edge - 0.05f, edge + 0.05f, ax));
    // The shade builds up over 0.45 units, peaks at edge - 0.05 and is gone 0.1 further out, so it
    // hugs the foot of the bank.
    return Rgba::Mix(c, Rgba::Hex(0x9fb6d6), 0.5f * shade);
  }
};

void IcePatches(Painter& p) {
  for (uint32_t i = 0; i < 5; ++i) {
    const float x = -4 + Rand(81, i) * 8;
    Wrapped(Rand(82, i) * kPeriod, [&](float y) {
      const Shape ice = p.Blob(x, y, 0.5f + Rand(83, i) * 0.5f, 0.3f, 84 + i, 4);
      p.Fill(ice, Paint::Linear({x - 1, y - 1}, {x + 1, y + 1}, Rgba::Hex(0xbfe6ff, 170),
                                Rgba::Hex(0x7fb8e8, 140)));
      // Keeps the glints inside the ice outline. The clip must be reset afterwards, or later
      // drawing would be confined to this patch.
      p.ClipTo(ice);
      p.Fill(p.Line({x - 0.8f, y + 0.2f}, {x + 0.3f, y - 0.6f}, 0.08f), Rgba{255, 255, 255, 170});
      p.Fill(p.Line({x - 0.4f, y + 0.5f}, {x + 0.6f, y - 0.3f}, 0.04f), Rgba{255, 255, 255, 130});
      p.ResetClip();
    });
  }
}

void Pine(Painter& p, vec2 c, float r, uint32_t seed) {
  p.DropShadow(p.Circle(c.x, c.y, r), {r * 0.25f, r * 0.35f}, r * 0.3f, Rgba{20, 40, 70, 110});
  const float turn = Rand(seed, 1) * kTwoPi;
  for (int layer = 0; layer < 3; ++layer) {
    // Three stacked crowns at 1, 0.72 and 0.44 of the radius, each turned a little further and
    // greener towards the light tone, give height seen from above.
    const float lr = r * (1 - layer * 0.28f);
    const Shape crown = p.RoundPolygon(
        p.Star(c.x, c.y, lr, lr * 0.62f, 9, turn + layer * 0.35f).front(), lr * 0.1f);
    const Rgba green = Rgba::Mix(Rgba::Hex(0x174231), Rgba::Hex(0x2f6b4a), layer / 2.0f);
    p.Fill(crown, Paint::Radial({c.x - lr * 0.3f, c.y - lr * 0.3f}, lr * 1.3f, green.Lighter(0.15f),
                                green.Darker(0.25f)));
    for (int k = 0; k < 4; ++k) {  // snow resting on the branches
      const float a = turn + kTwoPi * (k + Rand(seed, 10 + layer * 4 + k)) / 4;
      const vec2 s = c + vec2(std::cos(a), std::sin(a)) * lr * 0.55f;
      p.Fill(p.Blob(s.x, s.y, lr * 0.16f, 0.3f, seed + k, 4), Rgba::Hex(0xf6fbff, 230));
    }
  }
  p.Fill(p.Circle(c.x, c.y, r * 0.1f), Rgba::Hex(0xffffff, 220));
}

void SnowSides(Painter& p) {
  for (uint32_t i = 0; i < 10; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const float x = side * (5.95f + Rand(91, i) * 0.3f);
    // Trees on one side are two slots apart, less at most 0.8 of a slot of jitter: 1.2 * 1.9125 =
    // 2.3 units. That clears two crowns of the largest radius, 1.05.
    Wrapped(kPeriod * (i + Rand(92, i) * 0.8f) / 10, [&](float y) {
      Pine(p, {x, y}, 0.75f + Rand(93, i) * 0.3f, 94 + i);
    });
  }
  constexpr int kPoles = 4;
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < kPoles; ++i) {
      // The comparison counts as 0 or 1, so right-hand poles sit half a spacing, about 2.4 units,
      // below the left-hand ones.
      Wrapped((i + 0.5f * (side > 0)) * kPeriod / kPoles, [&](float y) {
        const vec2 c(side * 5.45f, y);
        p.DropShadow(p.Circle(c.x, c.y, 0.09f), {0.12f, 0.16f}, 0.05f, Rgba{30, 50, 80, 110});
        p.Fill(p.Circle(c.x, c.y, 0.09f), Rgba::Hex(0xff6a1a));
        p.Fill(p.Circle(c.x, c.y, 0.045f), Rgba::Hex(0x202020));
      });
    }
  }
}

void DrawSnow(Painter& p) {
  p.FillAll(Paint::Pattern(SnowPattern{}, 2));
  IcePatches(p);
  SnowSides(p);
  // Goes on after the ice and before the powder, so loose snow lies over the paint.
  DashedLines(p, 0.12f, 6, 0.45f, Rgba::Hex(0xf0a830, 110));  // amber paint under the snow
  for (uint32_t i = 0; i < 300; ++i) {                        // loose powder
    Wrapped(Rand(101, i) * kPeriod, [&](float y) {
      p.Fill(p.Circle(-5.8f + Rand(102, i) * 11.6f, y, 0.02f + Rand(103, i) * 0.04f),
             Rgba{255, 255, 255, 200});
    });
  }
}

}  // namespace

Bitmap RoadArt::Tile(int theme) {
  Bitmap tile(kWidthPx, kHeightPx);
  // Leaves before anything touches pixels that are not there; callers get the empty bitmap.
  if (tile.empty()) return tile;
  Painter p(tile);
  // The shift is in pixels, so it comes before the scale. Afterwards x runs from -6 to 6 units and
  // y starts at 0 on the top row.
  p.Translate(kWidthPx / 2.0f, 0);
  p.Scale(kPpu);
  switch (theme) {
    case 2:
      DrawOffroad(p);
      // Takes the period in pixels, not units, to match the 918-row repeat.
      p.Grain(0.05f, 2, kPeriodPx);
      break;
    case 3:
      DrawSnow(p);
      p.Grain(0.02f, 3, kPeriodPx);
      break;
    default:
      DrawAsphalt(p);
      p.Grain(0.04f, 1, kPeriodPx);
      break;
  }
  SealSeam(tile);
  return tile;
}

}  // namespace game
