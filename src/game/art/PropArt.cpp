/*
 * Draws road hurdles, pickups, shots, warnings, blasts, debris and interface icons as vector
 * shapes and returns each as a Bitmap. The public methods choose a drawing function and a canvas
 * size and pass both to Painter::Picture, mostly through World; the function then paints around
 * the origin, in world units for things on the road and in pixels for interface icons. Painting
 * runs from back to front, so the order of the calls decides what covers what. ClipTo and
 * ResetClip must stay paired, since a clip left on would cut whatever is drawn next. Irregular
 * shapes come from fixed seeds and Painter::Hash, so a picture comes out the same each time.
 */
#include "game/art/PropArt.h"

#include <algorithm>
#include <cmath>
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

constexpr float kPpu = PropArt::kPixelsPerUnit;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Rgba kInk = Rgba::Hex(0x14161c);
constexpr Rgba kShadow{0, 0, 0, 110};
constexpr Rgba kWhite = Rgba::Hex(0xffffff);

// Takes the size in world units. The painter handed to draw has its origin in the middle of the
// canvas with y pointing down, so a nose at negative y points up.
Bitmap World(float w, float h, const std::function<void(Painter&)>& draw) {
  return Painter::Picture(w, h, kPpu, draw);
}

// Returns steps + 1 points with both ends included. With y pointing down, growing angles run
// clockwise on the picture, so 0 to pi is the lower half, as MagnetIcon uses it.
Contour Arc(vec2 c, float r, float from, float to, int steps = 32) {
  Contour arc;
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * i / steps;
    arc.push_back(c + r * vec2(std::cos(a), std::sin(a)));
  }
  return arc;
}

Paint Gold(vec2 light, float r) {
  return Paint::Radial(light, r, Rgba::Hex(0xfff3a0), Rgba::Hex(0xc98a10));
}

// [SECTION] hurdles

void Cone(Painter& p, vec2 c) {
  p.DropShadow(p.Circle(c.x, c.y, 0.2f), {0.06f, 0.09f}, 0.05f, kShadow);
  p.Fill(p.RoundRect(c.x - 0.2f, c.y - 0.2f, 0.4f, 0.4f, 0.06f), Rgba::Hex(0x2a2a2e));
  p.Fill(p.Circle(c.x, c.y, 0.17f),
         Paint::Radial({c.x - 0.05f, c.y - 0.05f}, 0.2f, Rgba::Hex(0xffa64a), Rgba::Hex(0xd8480a)));
  p.Fill(Painter::Union(p.Circle(c.x, c.y, 0.12f), Painter::Hole(p.Circle(c.x, c.y, 0.08f))),
         Rgba::Hex(0xf4f4f4));
  p.Fill(p.Circle(c.x, c.y, 0.04f), Rgba::Hex(0xff8a30));
}

void RoadBarrier(Painter& p) {
  const Shape board = p.RoundRect(-1.0f, -0.22f, 2.0f, 0.44f, 0.08f);
  // The posts come before the board, so the board covers their middles and only the ends show.
  for (float x : {-0.8f, 0.8f}) {
    p.DropShadow(p.Rect(x - 0.08f, -0.4f, 0.16f, 0.8f), {0.07f, 0.1f}, 0.05f, kShadow);
    p.Fill(p.RoundRect(x - 0.08f, -0.4f, 0.16f, 0.8f, 0.04f), Rgba::Hex(0x5a5e66));
  }
  p.DropShadow(board, {0.07f, 0.12f}, 0.06f, kShadow);
  p.Fill(board, Rgba::Hex(0xf4f4f0));
  p.ClipTo(board);
  // The stripes are taller than the board and start left of it, since each leans 0.36 to the right
  // on its way up; the clip trims them. Red is 0.18 wide in a step of 0.36, so red and white share
  // the board equally.
  for (float x = -1.4f; x < 1.2f; x += 0.36f) {
    p.Fill(p.Polygon({{x, 0.3f}, {x + 0.18f, 0.3f}, {x + 0.36f, -0.3f}, {x + 0.18f, -0.3f}}),
           Rgba::Hex(0xe0202a));
  }
  p.Fill(p.Rect(-1, -0.22f, 2, 0.12f), Rgba{255, 255, 255, 60});
  p.Fill(p.Rect(-1, 0.12f, 2, 0.1f), Rgba{0, 0, 0, 50});
  p.ResetClip();
  p.Stroke(board, 0.03f, kInk);
  for (float x : {-0.6f, 0.6f}) {
    p.FillSoft(p.Circle(x, -0.02f, 0.1f), Paint::Solid(Rgba{255, 190, 40, 200}), 0.05f,
               Blend::kAdd);
    p.Fill(p.Circle(x, -0.02f, 0.055f), Rgba::Hex(0xffd24a));
  }
  Cone(p, {-0.75f, 0.42f});
  Cone(p, {0.75f, 0.42f});
}

void Rock(Painter& p, vec2 c, float r, uint32_t seed) {
  const Shape rock = p.Blob(c.x, c.y, r, 0.22f, seed, 5);
  p.DropShadow(rock, {r * 0.2f, r * 0.3f}, r * 0.2f, kShadow);
  p.Fill(rock, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.4f}, r * 1.5f, Rgba::Hex(0xc2b6a4),
                             Rgba::Hex(0x5b5044)));
  p.Stroke(rock, 0.02f, Rgba::Hex(0x3a3128));
}

void LogPile(Painter& p) {
  const Shape log = p.RoundRect(-0.95f, -0.26f, 1.9f, 0.52f, 0.22f);
  p.DropShadow(log, {0.08f, 0.12f}, 0.07f, kShadow);
  p.Fill(log,
         Paint::Linear(
             {0, -0.26f}, {0, 0.26f},
             {{0, Rgba::Hex(0x8a5a32)}, {0.35f, Rgba::Hex(0xb07a48)}, {1, Rgba::Hex(0x4a2c16)}}));
  p.ClipTo(log);
  // Nine grain lines at y -0.2 to 0.2. Start and length come from Hash with the line's index, so
  // they look random yet stay the same, and the clip cuts off what runs past the end of the log.
  for (int i = 0; i < 9; ++i) {
    const float y = -0.2f + 0.05f * i;
    const float x = -0.9f + Painter::Hash(5, i) * 0.5f;
    p.Fill(p.Line({x, y}, {x + 0.6f + Painter::Hash(6, i) * 0.7f, y + 0.01f}, 0.02f),
           Rgba{50, 28, 10, 120});
  }
  p.ResetClip();
  p.Stroke(log, 0.025f, Rgba::Hex(0x2e1a0c));
  const Shape end = p.Ellipse(0.88f, 0, 0.12f, 0.25f);
  p.Fill(end, Rgba::Hex(0xe2b77c));
  for (float r : {0.06f, 0.12f, 0.18f}) {
    p.Stroke(p.Ellipse(0.88f, 0, r * 0.5f, r), 0.012f, Rgba::Hex(0x9a6a3a));
  }
  p.Stroke(end, 0.02f, Rgba::Hex(0x2e1a0c));
  Rock(p, {-0.9f, 0.3f}, 0.2f, 3);
  Rock(p, {0.55f, 0.33f}, 0.15f, 8);
  Rock(p, {-0.2f, -0.32f}, 0.12f, 13);
}

void IceBlock(Painter& p, vec2 c, float s) {
  const Shape block = p.RoundRect(c.x - s / 2, c.y - s / 2, s, s, s * 0.12f);
  p.DropShadow(block, {0.06f, 0.1f}, 0.05f, Rgba{20, 50, 90, 120});
  p.Fill(block, Paint::Linear({c.x - s / 2, c.y - s / 2}, {c.x + s / 2, c.y + s / 2},
                              Rgba::Hex(0xe6f8ff, 235), Rgba::Hex(0x6fb6e6, 225)));
  p.ClipTo(block);
  p.Fill(p.Line({c.x - s * 0.4f, c.y + s * 0.1f}, {c.x + s * 0.1f, c.y - s * 0.4f}, s * 0.1f),
         Rgba{255, 255, 255, 170});
  p.Fill(p.Line({c.x - s * 0.2f, c.y + s * 0.4f}, {c.x + s * 0.4f, c.y - s * 0.2f}, s * 0.05f),
         Rgba{255, 255, 255, 120});
  p.ResetClip();
  p.Stroke(block, 0.025f, Rgba::Hex(0x3f7fb0));
}

void Snowman(Painter& p, vec2 c) {
  p.DropShadow(p.Circle(c.x, c.y, 0.36f), {0.1f, 0.16f}, 0.08f, Rgba{20, 50, 90, 130});
  // One paint for both balls: its centre is fixed in the picture, so the light falls from the same
  // upper left on each.
  const Paint snow = Paint::Radial({c.x - 0.1f, c.y - 0.12f}, 0.45f, kWhite, Rgba::Hex(0xbcd2e8));
  p.Fill(p.Circle(c.x, c.y, 0.36f), snow);
  p.Fill(p.Circle(c.x, c.y - 0.02f, 0.25f), snow);
  p.Stroke(p.Circle(c.x, c.y - 0.02f, 0.25f), 0.012f, Rgba{90, 120, 160, 120});
  p.Fill(p.Polygon({{c.x - 0.04f, c.y + 0.08f}, {c.x + 0.04f, c.y + 0.08f}, {c.x, c.y + 0.34f}}),
         Rgba::Hex(0xff7a1a));  // the carrot pokes towards the player
  p.Fill(p.Circle(c.x, c.y - 0.04f, 0.15f), Rgba::Hex(0x1c1d22));
  p.Fill(p.Circle(c.x, c.y - 0.04f, 0.1f), Rgba::Hex(0x34363e));
  p.Fill(p.Line({c.x - 0.2f, c.y + 0.02f}, {c.x + 0.2f, c.y + 0.02f}, 0.05f), Rgba::Hex(0xd8202e));
}

void IceWall(Painter& p) {
  IceBlock(p, {-0.72f, 0.02f}, 0.5f);
  IceBlock(p, {0.72f, -0.02f}, 0.5f);
  IceBlock(p, {-0.3f, 0.12f}, 0.36f);
  Snowman(p, {0.12f, 0});
}

// [SECTION] pickups

void Sparkle(Painter& p, vec2 c, float r) {
  // An inner radius of 0.18 of the outer makes thin rays. Additive blending only brightens what is
  // already there, so a sparkle belongs last in a picture.
  p.Fill(p.Star(c.x, c.y, r, r * 0.18f, 4), Rgba{255, 255, 255, 230}, Blend::kAdd);
}

void CoinArt(Painter& p) {
  const Shape coin = p.Circle(0, 0, 0.38f);
  p.DropShadow(coin, {0.05f, 0.08f}, 0.05f, kShadow);
  p.Fill(coin, Gold({-0.12f, -0.14f}, 0.5f));
  p.Stroke(coin, 0.025f, Rgba::Hex(0x7a4c00));
  p.Stroke(p.Circle(0, 0, 0.29f), 0.035f, Rgba::Hex(0xb87800, 200));
  const Shape star = p.RoundPolygon(p.Star(0, 0.01f, 0.19f, 0.08f, 5).front(), 0.015f);
  p.Fill(Painter::Moved(star, {0.012f, 0.018f}), Rgba::Hex(0x8a5600, 200));
  p.Fill(star, Rgba::Hex(0xffe98a));
  p.ClipTo(coin);
  p.Fill(p.Polygon({{-0.4f, 0.05f}, {0.05f, -0.4f}, {0.18f, -0.4f}, {-0.4f, 0.18f}}),
         Rgba{255, 255, 255, 90});
  p.ResetClip();
  Sparkle(p, {0.2f, -0.22f}, 0.12f);
}

void DiamondArt(Painter& p) {
  const Contour outline{{0, -0.42f}, {0.3f, -0.3f}, {0.42f, 0},  {0.3f, 0.3f},
                        {0, 0.42f},  {-0.3f, 0.3f}, {-0.42f, 0}, {-0.3f, -0.3f}};
  p.DropShadow(p.Polygon(outline), {0.05f, 0.08f}, 0.05f, kShadow);
  const Rgba shades[4] = {Rgba::Hex(0x9ff4ff), Rgba::Hex(0x2cc4f0), Rgba::Hex(0x1a86d0),
                          Rgba::Hex(0x62dcff)};
  // Must list its points in the same order and number as outline: facet i joins outline[i] and
  // outline[j] to the table points with the same indices.
  const Contour table{{0, -0.18f}, {0.13f, -0.13f}, {0.18f, 0},  {0.13f, 0.13f},
                      {0, 0.18f},  {-0.13f, 0.13f}, {-0.18f, 0}, {-0.13f, -0.13f}};
  for (size_t i = 0; i < outline.size(); ++i) {
    // Wraps the last facet back to the first point: for i = 7, j is 0.
    const size_t j = (i + 1) % outline.size();
    p.Fill(p.Polygon({outline[i], outline[j], table[j], table[i]}), shades[i % 4]);
  }
  p.Fill(p.Polygon(table),
         Paint::Radial({-0.05f, -0.05f}, 0.22f, Rgba::Hex(0xeaffff), Rgba::Hex(0x5ad2ff)));
  p.Stroke(p.Polygon(outline), 0.022f, Rgba::Hex(0x0a4a80));
  for (size_t i = 0; i < outline.size(); ++i) {
    p.Fill(p.Line(outline[i], table[i], 0.01f), Rgba{255, 255, 255, 110});
  }
  Sparkle(p, {-0.18f, -0.2f}, 0.16f);
}

void KeyArt(Painter& p) {
  // The key is laid out upright and the turn applies to everything drawn after it, so it must come
  // first.
  p.Rotate(-kPi / 4);
  const Shape ring =
      Painter::Union(p.Circle(0, -0.24f, 0.2f), Painter::Hole(p.Circle(0, -0.24f, 0.09f)));
  // Ring, shaft and bits are merged into a single shape so that shadow and outline run around the
  // whole key without lines where the parts meet.
  Shape key = Painter::Union(ring, p.RoundRect(-0.05f, -0.06f, 0.1f, 0.5f, 0.03f));
  key = Painter::Union(key, p.Rect(0.04f, 0.26f, 0.13f, 0.06f));
  key = Painter::Union(key, p.Rect(0.04f, 0.36f, 0.1f, 0.06f));
  p.DropShadow(key, {0.05f, 0.06f}, 0.04f, kShadow);
  p.Fill(key, Gold({-0.08f, -0.3f}, 0.7f));
  p.Stroke(key, 0.02f, Rgba::Hex(0x7a4c00));
  // 0.145 is midway between the hole at 0.09 and the rim at 0.2, so the highlight runs along the
  // middle of the ring.
  p.Fill(p.Line(Arc({0, -0.24f}, 0.145f, kPi * 0.9f, kPi * 1.5f), 0.025f),
         Rgba{255, 255, 255, 150});
  Sparkle(p, {0.1f, -0.35f}, 0.1f);
}

// Icons inside badges are drawn in a unit box centred on the badge.
void ShieldIcon(Painter& p) {
  const Shape shield = p.Mirrored({{0, -0.24f}, {0.2f, -0.17f}, {0.18f, 0.05f}, {0, 0.25f}}, 0.04f);
  p.Fill(shield, kWhite);
  p.Fill(p.Mirrored({{0, -0.15f}, {0.11f, -0.1f}, {0.1f, 0.03f}, {0, 0.15f}}, 0.02f),
         Rgba::Hex(0x2a7ae0));
}

void MagnetIcon(Painter& p) {
  // The lower half circle and the two arms share the 0.14 offset and the 0.11 width, so they join
  // into a U without a step.
  p.Fill(p.Line(Arc({0, 0.02f}, 0.14f, 0, kPi), 0.11f), kWhite);
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Rect(side * 0.14f - 0.055f, -0.2f, 0.11f, 0.22f), kWhite);
    p.Fill(p.Rect(side * 0.14f - 0.055f, -0.22f, 0.11f, 0.08f), Rgba::Hex(0xc8d0da));
  }
}

void BoltIcon(Painter& p) {
  p.Fill(p.RoundPolygon({{0.06f, -0.26f},
                         {-0.14f, 0.03f},
                         {0, 0.03f},
                         {-0.06f, 0.26f},
                         {0.15f, -0.05f},
                         {0.01f, -0.05f}},
                        0.015f),
         kWhite);
}

void DoubleIcon(Painter& p) {
  p.Fill(p.Line({{-0.24f, -0.08f},
                 {-0.17f, -0.14f},
                 {-0.08f, -0.12f},
                 {-0.06f, -0.04f},
                 {-0.23f, 0.13f},
                 {-0.04f, 0.13f}},
                0.065f),
         kWhite);
  p.Fill(p.Line({0.04f, -0.13f}, {0.22f, 0.13f}, 0.07f), kWhite);
  p.Fill(p.Line({0.22f, -0.13f}, {0.04f, 0.13f}, 0.07f), kWhite);
}

void TwinBulletIcon(Painter& p) {
  for (float x : {-0.09f, 0.09f}) {
    p.Fill(p.RoundRect(x - 0.06f, -0.12f, 0.12f, 0.34f, 0.02f), kWhite);
    p.Fill(p.Ellipse(x, -0.12f, 0.06f, 0.12f), kWhite);
    p.Fill(p.Rect(x - 0.06f, 0.12f, 0.12f, 0.03f), Rgba::Hex(0xc8a0e8));
  }
}

void CrossIcon(Painter& p) {
  p.Fill(p.RoundRect(-0.07f, -0.21f, 0.14f, 0.42f, 0.03f), kWhite);
  p.Fill(p.RoundRect(-0.21f, -0.07f, 0.42f, 0.14f, 0.03f), kWhite);
}

struct BadgeLook {
  Rgba color;
  void (*icon)(Painter&);
};

// There is no default label, so a compiler that checks enum switches can point to a new Pickup
// value without a case. kArmour and kCoin leave the switch and get the blue shield below.
BadgeLook BadgeFor(PropArt::Pickup kind) {
  switch (kind) {
    case PropArt::Pickup::kMagnet:
      return {Rgba::Hex(0xe8303a), MagnetIcon};
    case PropArt::Pickup::kBoost:
      return {Rgba::Hex(0xff8a10), BoltIcon};
    case PropArt::Pickup::kDoubleCoins:
      return {Rgba::Hex(0x2fbf4a), DoubleIcon};
    case PropArt::Pickup::kDoubleBullet:
      return {Rgba::Hex(0x9a3ee0), TwinBulletIcon};
    case PropArt::Pickup::kHealth:
      return {Rgba::Hex(0xf0365a), CrossIcon};
    case PropArt::Pickup::kArmour:
    case PropArt::Pickup::kCoin:  // the coin is its own picture
      break;
  }
  return {Rgba::Hex(0x2a7ae0), ShieldIcon};
}

// Runs from back to front: halo, white disc, coloured disc, icon, gloss. The gloss comes after the
// icon so that both seem to lie under one glass; the white rim is what the 0.36 disc leaves of the
// 0.42 one.
void Badge(Painter& p, const BadgeLook& look) {
  p.FillSoft(p.Circle(0, 0, 0.48f), Paint::Solid(look.color.WithAlpha(0.55f)), 0.06f, Blend::kAdd);
  const Shape disc = p.Circle(0, 0, 0.42f);
  p.DropShadow(disc, {0.04f, 0.07f}, 0.05f, kShadow);
  p.Fill(disc, kWhite);
  const Shape inner = p.Circle(0, 0, 0.36f);
  p.Fill(inner,
         Paint::Radial({-0.1f, -0.12f}, 0.48f, look.color.Lighter(0.35f), look.color.Darker(0.4f)));
  look.icon(p);
  p.ClipTo(inner);
  p.Fill(p.Ellipse(-0.02f, -0.2f, 0.26f, 0.14f),
         Paint::Linear({0, -0.34f}, {0, -0.06f}, Rgba{255, 255, 255, 120}, Rgba{255, 255, 255, 0}));
  p.ResetClip();
  p.Stroke(disc, 0.02f, Rgba{0, 0, 0, 80});
}

// [SECTION] weapons and warnings

void BulletArt(Painter& p, Rgba color) {
  // The glow reaches from -0.36 to 0.36 and the core only to 0.2, both fading downwards, which
  // leaves a bright nose and a thinning tail.
  const Shape glow = p.RoundRect(-0.11f, -0.36f, 0.22f, 0.72f, 0.11f);
  p.FillSoft(glow,
             Paint::Linear({0, -0.36f}, {0, 0.36f}, color.WithAlpha(0.9f), color.WithAlpha(0.1f)),
             0.06f, Blend::kAdd);
  const Shape core = p.RoundRect(-0.05f, -0.3f, 0.1f, 0.5f, 0.05f);
  p.Fill(core, Paint::Linear({0, -0.3f}, {0, 0.2f}, kWhite, color.WithAlpha(0.3f)));
  p.Fill(p.Ellipse(0, -0.22f, 0.05f, 0.08f), kWhite);
}

// Nose down: the tip is at y = 0.6 and the flame at the top, the reverse of bullet and shell.
void MissileArt(Painter& p) {
  p.FillSoft(p.Ellipse(0, -0.72f, 0.16f, 0.3f), Paint::Solid(Rgba::Hex(0xff9a2a, 230)), 0.08f,
             Blend::kAdd);
  p.Fill(p.Ellipse(0, -0.66f, 0.07f, 0.16f),
         Paint::Radial({0, -0.62f}, 0.16f, kWhite, Rgba::Hex(0xffd060)));
  const Shape fins =
      p.Mirrored({{0, -0.52f}, {0.24f, -0.6f}, {0.24f, -0.42f}, {0.1f, -0.22f}}, 0.02f);
  const Shape body = p.Mirrored({{0.1f, -0.55f}, {0.11f, 0.3f}, {0.07f, 0.5f}, {0, 0.6f}}, 0.03f);
  p.DropShadow(Painter::Union(body, fins), {0.1f, 0.15f}, 0.06f, kShadow);
  p.Fill(fins, Paint::Linear({-0.24f, 0}, {0.24f, 0}, Rgba::Hex(0x5a616c), Rgba::Hex(0x2a2f36)));
  p.Fill(body,
         Paint::Linear(
             {-0.11f, 0}, {0.11f, 0},
             {{0, Rgba::Hex(0x7d858f)}, {0.35f, Rgba::Hex(0xf2f4f7)}, {1, Rgba::Hex(0x5e6670)}}));
  p.ClipTo(body);
  p.Fill(p.Rect(-0.2f, 0.28f, 0.4f, 0.4f), Rgba::Hex(0xe0242e));
  p.Fill(p.Rect(-0.2f, -0.1f, 0.4f, 0.06f), Rgba::Hex(0x202228));
  p.ResetClip();
  p.Stroke(body, 0.018f, kInk);
  p.Stroke(fins, 0.015f, kInk);
}

// A tank shell, nose up, trailing a hot glow.
void ShellArt(Painter& p) {
  p.FillSoft(p.Ellipse(0, 0.05f, 0.2f, 0.42f), Paint::Solid(Rgba::Hex(0xff5a1a, 200)), 0.12f,
             Blend::kAdd);
  const Shape shell =
      p.Mirrored({{0.0f, -0.36f}, {0.08f, -0.26f}, {0.11f, -0.05f}, {0.11f, 0.3f}}, 0.03f);
  p.DropShadow(shell, {0.08f, 0.12f}, 0.05f, kShadow);
  p.Fill(shell,
         Paint::Linear(
             {-0.11f, 0}, {0.11f, 0},
             {{0, Rgba::Hex(0x6b4a1c)}, {0.4f, Rgba::Hex(0xffd889)}, {1, Rgba::Hex(0x5a3d14)}}));
  p.ClipTo(shell);
  p.Fill(p.Rect(-0.2f, 0.12f, 0.4f, 0.05f), Rgba::Hex(0x2a1a08));
  p.ResetClip();
  p.Stroke(shell, 0.015f, kInk);
  p.FillSoft(p.Ellipse(0, 0.38f, 0.07f, 0.12f), Paint::Solid(Rgba::Hex(0xffe0a0, 230)), 0.05f,
             Blend::kAdd);
}

void WarningArt(Painter& p) {
  const Shape sign = p.RoundPolygon({{0, -0.5f}, {0.56f, 0.45f}, {-0.56f, 0.45f}}, 0.09f);
  p.FillSoft(sign, Paint::Solid(Rgba::Hex(0xff2a2a, 180)), 0.08f, Blend::kAdd);
  p.Fill(sign, Paint::Linear({0, -0.5f}, {0, 0.45f}, Rgba::Hex(0xffe14a), Rgba::Hex(0xffa010)));
  p.Stroke(sign, 0.06f, Rgba::Hex(0xd01820));
  p.Fill(
      p.RoundPolygon({{-0.05f, -0.22f}, {0.05f, -0.22f}, {0.03f, 0.13f}, {-0.03f, 0.13f}}, 0.02f),
      kInk);
  p.Fill(p.Circle(0, 0.26f, 0.05f), kInk);
}

void StripArt(Painter& p) {
  // Densest at the edges, alpha 150, and thinnest in the middle, 35, so the road stays visible
  // through it. The ends at -0.75 and 0.75 match the 1.5 wide canvas that WarningStrip asks for.
  p.FillAll(Paint::Linear({-0.75f, 0}, {0.75f, 0},
                          {{0, Rgba::Hex(0xff2030, 150)},
                           {0.12f, Rgba::Hex(0xff2030, 60)},
                           {0.5f, Rgba::Hex(0xff2030, 35)},
                           {0.88f, Rgba::Hex(0xff2030, 60)},
                           {1, Rgba::Hex(0xff2030, 150)}}));
  // Chevrons every 1.25 units over the height of 20, 16 in all, with their points downwards. The
  // range has to follow the canvas height in WarningStrip.
  for (float y = -10; y < 10; y += 1.25f) {
    p.Fill(p.Line({{-0.35f, y}, {0, y + 0.35f}, {0.35f, y}}, 0.12f), Rgba::Hex(0xff5a5a, 140));
  }
}

// [SECTION] explosion

// Fire from white-hot through orange to deep red as the blast cools (heat 1 to 0).
Rgba FireAt(float heat) {
  // Each band maps its own part of heat to 0..1, and neighbouring bands meet in the same colour,
  // so there is no jump at 0.66 or 0.33. A heat of 0.495 gives 0.165 / 0.33 = 0.5, halfway from
  // 0xe8500c to 0xffb030.
  if (heat > 0.66f)
    return Rgba::Mix(Rgba::Hex(0xffb030), Rgba::Hex(0xfff6d8), (heat - 0.66f) / 0.34f);
  if (heat > 0.33f)
    return Rgba::Mix(Rgba::Hex(0xe8500c), Rgba::Hex(0xffb030), (heat - 0.33f) / 0.33f);
  return Rgba::Mix(Rgba::Hex(0x5a1408), Rgba::Hex(0xe8500c), heat / 0.33f);
}

void ExplosionArt(Painter& p, int frame) {
  // t runs from 0 on the first frame to 1 on the last, so kExplosionFrames must be at least 2. All
  // that follows depends on t and the index of a lump or spark, so each frame can be drawn alone.
  const float t = static_cast<float>(frame) / (PropArt::kExplosionFrames - 1);
  // Fast at first, then slowing: at t = 0.5, grow is already 0.75.
  const float grow = 1 - (1 - t) * (1 - t);
  const float heat = std::clamp(1 - t * 1.25f, 0.0f, 1.0f);
  if (t < 0.45f) {  // shock ring
    // At t = 0.45 the ring has grown to 1.17, just inside the 1.2 half width of the canvas, and
    // its strength has reached 0, so it fades out instead of being cut off.
    const float r = 0.45f + 1.6f * t;
    const float a = 1 - t / 0.45f;
    p.FillSoft(Painter::Union(p.Circle(0, 0, r), Painter::Hole(p.Circle(0, 0, r * 0.86f))),
               Paint::Solid(Rgba{255, 236, 190, static_cast<uint8_t>(230 * a)}), 0.04f,
               Blend::kAdd);
  }
  // Smoke rolls out behind the fire and hangs on after it.
  const float smokeIn = std::clamp(t / 0.3f, 0.0f, 1.0f);
  // The smoke thins from t = 0.7 on but keeps 0.4 of its strength, so the last frame still shows
  // it.
  const float smokeOut = 1 - 0.6f * std::clamp((t - 0.7f) / 0.3f, 0.0f, 1.0f);
  for (int i = 0; i < 9; ++i) {
    const float a = 2 * kPi * (i + Painter::Hash(1, i) * 0.6f) / 9;
    // The centres move out and then back in: 0.25 at t = 0, 0.44 at 0.5 and 0.3 at 1. The radius
    // grows meanwhile, so drawing them in keeps the cloud from outgrowing the canvas.
    const vec2 c = vec2(std::cos(a), std::sin(a)) * (0.25f + 0.5f * grow) * (1 - 0.6f * t);
    const float r = 0.22f + 0.45f * grow + 0.06f * Painter::Hash(4, i);
    const float alpha = 0.85f * smokeIn * smokeOut;
    // The seed depends on i and not on frame, so a lump keeps its shape while it grows.
    p.Fill(p.Blob(c.x, c.y, r, 0.25f, 10 + i, 6),
           Paint::Radial(c - vec2(0.05f, 0.08f), r * 1.2f, Rgba::Hex(0x6e625a).WithAlpha(alpha),
                         Rgba::Hex(0x26201e).WithAlpha(alpha)));
  }
  // The fireball: a cluster of lumps, solid while it burns, gone to smoke by the end.
  const float body = 1 - std::clamp((t - 0.4f) / 0.45f, 0.0f, 1.0f);
  const float fireR = 0.42f + 0.5f * grow;
  for (int i = 0; i < 6; ++i) {
    const float a = 2 * kPi * (i + Painter::Hash(5, i) * 0.5f) / 6;
    // The centres lie at 0.45 of fireR while the radii start from 0.55 of it, so the lumps overlap
    // across the middle.
    const vec2 c = vec2(std::cos(a), std::sin(a)) * fireR * 0.45f;
    const float r = fireR * (0.55f + 0.15f * Painter::Hash(6, i));
    // The gradient is centred on the blast and not on the lump, so the six lumps share one heat
    // pattern and read as a single ball.
    p.Fill(p.Blob(c.x, c.y, r, 0.22f, 20 + i, 6),
           Paint::Radial({0, 0}, {fireR * 1.25f, fireR * 1.25f},
                         {{0, FireAt(heat).WithAlpha(body)},
                          {0.6f, FireAt(heat * 0.6f).WithAlpha(body)},
                          {1, FireAt(heat * 0.2f).WithAlpha(body * 0.6f)}}));
  }
  p.FillSoft(p.Circle(0, 0, fireR * 0.55f),
             Paint::Solid(Rgba::Mix(Rgba::Hex(0xff9020), kWhite, heat).WithAlpha(heat)), 0.12f,
             Blend::kAdd);
  // The sparks are gone at t = 0.625, and the loop condition then skips them altogether.
  const float spark = std::clamp(1 - t * 1.6f, 0.0f, 1.0f);
  for (int i = 0; i < 14 && spark > 0; ++i) {  // sparks flung out past the fire
    const float a = 2 * kPi * Painter::Hash(2, i);
    const vec2 dir(std::cos(a), std::sin(a));
    const float d = fireR * 0.85f + (0.15f + Painter::Hash(3, i) * 0.3f) * (0.4f + grow);
    p.Fill(p.Line(dir * (d - 0.22f * spark), dir * d, 0.045f * spark + 0.015f),
           Rgba::Hex(0xffe08a, static_cast<uint8_t>(255 * spark)), Blend::kAdd);
  }
}

// [SECTION] debris

// Bits of a vehicle flung out by its blast, about half a unit across.
void DebrisArt(Painter& p, int piece) {
  switch (piece) {
    case 1: {  // a torn body panel
      const Shape panel = p.Polygon(
          {{-0.22f, -0.12f}, {0.16f, -0.2f}, {0.24f, 0.02f}, {0.06f, 0.18f}, {-0.2f, 0.1f}});
      p.Fill(panel,
             Paint::Linear({-0.2f, -0.2f}, {0.2f, 0.2f}, Rgba::Hex(0xb9c0c8), Rgba::Hex(0x4a5058)));
      p.Fill(p.Line({{-0.16f, -0.04f}, {0.14f, -0.1f}}, 0.02f), Rgba{255, 255, 255, 120});
      p.Stroke(panel, 0.025f, kInk);
      break;
    }
    case 2: {  // a wheel
      p.Fill(p.Circle(0, 0, 0.17f), Rgba::Hex(0x16171a));
      p.Fill(p.Circle(0, 0, 0.09f),
             Paint::Radial({-0.02f, -0.02f}, 0.1f, Rgba::Hex(0xb0b6be), Rgba::Hex(0x4a4e56)));
      p.Fill(p.Circle(0, 0, 0.03f), Rgba::Hex(0x1c1d22));
      p.Stroke(p.Circle(0, 0, 0.17f), 0.02f, kInk);
      break;
    }
    case 3: {  // a red-hot shard
      const Shape shard =
          p.Polygon({{-0.2f, 0.06f}, {0.02f, -0.16f}, {0.22f, -0.04f}, {0.0f, 0.12f}});
      p.FillSoft(shard, Paint::Solid(Rgba{255, 120, 30, 160}), 0.06f, Blend::kAdd);
      p.Fill(shard, Paint::Linear({-0.2f, 0}, {0.2f, 0}, Rgba::Hex(0xffe0a0), Rgba::Hex(0xd0400a)));
      break;
    }
    default: {  // a charred strut
      const Shape strut = p.RoundRect(-0.24f, -0.06f, 0.48f, 0.12f, 0.03f);
      p.Fill(strut,
             Paint::Linear({0, -0.06f}, {0, 0.06f}, Rgba::Hex(0x5a5450), Rgba::Hex(0x1e1c1c)));
      p.Fill(p.Circle(0.16f, 0, 0.04f), Rgba::Hex(0xff8a30));
      p.Stroke(strut, 0.02f, kInk);
    }
  }
}

// [SECTION] UI icons, drawn in pixels around the centre

void SpeakerGlyph(Painter& p) {
  p.Fill(p.RoundPolygon({{-34, -14}, {-16, -14}, {4, -34}, {4, 34}, {-16, 14}, {-34, 14}}, 4),
         kWhite);
}

void NoteGlyph(Painter& p) {
  p.Fill(p.Ellipse(-20, 26, 14, 11), kWhite);
  p.Fill(p.Ellipse(22, 18, 14, 11), kWhite);
  p.Fill(p.Rect(-9, -30, 8, 56), kWhite);
  p.Fill(p.Rect(33, -38, 8, 56), kWhite);
  p.Fill(p.Polygon({{-9, -30}, {41, -38}, {41, -24}, {-9, -16}}), kWhite);
}

void Slash(Painter& p) {
  // The erasing stroke is 14 wide and the white one 8, which leaves a clear gap of 3 pixels on
  // either side. The glyph has to be drawn before it.
  p.Fill(p.Line({-40, -40}, {40, 40}, 14), Rgba::Hex(0x1a1c22), Blend::kErase);
  p.Fill(p.Line({-40, -40}, {40, 40}, 8), kWhite);
}

// A box with its lid, tied with a ribbon that shows as a gap, and a bow on top.
void GiftGlyph(Painter& p) {
  p.Fill(p.RoundRect(-44, -16, 88, 24, 5), kWhite);
  p.Fill(p.RoundRect(-37, 13, 74, 33, 5), kWhite);
  // Erased from one pixel above the lid to one below the box, so no white sliver is left at the
  // ends. The bow follows, as the eraser would cut into its knot.
  p.Fill(p.Rect(-6, -17, 12, 64), kWhite, Blend::kErase);
  p.Fill(p.Line(Arc({-15, -29}, 11, 0, 2 * kPi), 7, true), kWhite);
  p.Fill(p.Line(Arc({15, -29}, 11, 0, 2 * kPi), 7, true), kWhite);
  p.Fill(p.Circle(0, -22, 7), kWhite);
}

void Glyph(Painter& p, PropArt::Icon icon) {
  using Icon = PropArt::Icon;
  switch (icon) {
    case Icon::kPause:
      p.Fill(p.RoundRect(-30, -36, 20, 72, 6), kWhite);
      p.Fill(p.RoundRect(10, -36, 20, 72, 6), kWhite);
      return;
    case Icon::kPlay:
      p.Fill(p.RoundPolygon({{-22, -38}, {38, 0}, {-22, 38}}, 8), kWhite);
      return;
    case Icon::kHome:
      p.Fill(p.RoundPolygon({{0, -42}, {44, -2}, {-44, -2}}, 5), kWhite);
      // The hole ends at y = 38, where the wall ends too, so the door is open to the ground and
      // the background shows through.
      p.Fill(Painter::Union(p.RoundRect(-30, -8, 60, 46, 5),
                            Painter::Hole(p.RoundRect(-9, 10, 18, 28, 3))),
             kWhite);
      return;
    case Icon::kRestart:
      // The arc covers 324 of 360 degrees, from -63 to 261, leaving its gap at the top; the
      // arrowhead sits at the start of the arc.
      p.Fill(p.Line(Arc({0, 4}, 32, -kPi * 0.35f, kPi * 1.45f), 12), kWhite);
      p.Fill(p.RoundPolygon({{8, -46}, {34, -26}, {6, -10}}, 3), kWhite);
      return;
    case Icon::kSettings: {
      Contour gear;
      for (int i = 0; i < 32; ++i) {
        const float a = 2 * kPi * i / 32;
        // (i / 2) % 2 keeps two points in a row on radius 44 and the next two on 34, so 32 points
        // make 8 flat-topped teeth.
        gear.push_back({(i / 2) % 2 ? 34.0f * std::cos(a) : 44.0f * std::cos(a),
                        (i / 2) % 2 ? 34.0f * std::sin(a) : 44.0f * std::sin(a)});
      }
      p.Fill(Painter::Union(p.RoundPolygon(gear, 3), Painter::Hole(p.Circle(0, 0, 14))), kWhite);
      return;
    }
    case Icon::kSound:
    case Icon::kSoundOff:
      SpeakerGlyph(p);
      if (icon == Icon::kSoundOff) {
        p.Fill(p.Line({16, -16}, {44, 16}, 9), kWhite);
        p.Fill(p.Line({44, -16}, {16, 16}, 9), kWhite);
      } else {
        p.Fill(p.Line(Arc({4, 0}, 20, -kPi / 4, kPi / 4), 8), kWhite);
        p.Fill(p.Line(Arc({4, 0}, 36, -kPi / 4, kPi / 4), 8), kWhite);
      }
      return;
    case Icon::kMusic:
    case Icon::kMusicOff:
      NoteGlyph(p);
      if (icon == Icon::kMusicOff) Slash(p);
      return;
    case Icon::kCheck:
      p.Fill(p.Line(Contour{{-34, 2}, {-10, 28}, {36, -26}}, 16), kWhite);
      return;
    case Icon::kPrevious:
    case Icon::kNext: {
      const float side = icon == Icon::kNext ? 1.0f : -1.0f;
      p.Fill(p.Line(Contour{{-12 * side, -34}, {18 * side, 0}, {-12 * side, 34}}, 16), kWhite);
      return;
    }
    case Icon::kGift:
      GiftGlyph(p);
      return;
  }
}

void IconArt(Painter& p, PropArt::Icon icon) {
  // The glyph is painted on a bitmap of its own because the erasing strokes in Slash and GiftGlyph
  // must remove only glyph pixels, and because its alpha is needed again for the shadow.
  Bitmap glyph = Painter::Picture(PropArt::kIconSize, PropArt::kIconSize, 1,
                                  [&](Painter& g) { Glyph(g, icon); });
  // The shadow is the glyph's own alpha, blurred and dropped.
  Bitmap shadow = glyph.Clone();
  for (int y = 0; y < shadow.height(); ++y) {
    uint8_t* row = shadow.Row(y);
    // Blackens the three colour bytes and leaves the fourth, the alpha, untouched.
    for (int x = 0; x < shadow.width(); ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 0;
  }
  const float s = PropArt::kIconSize;
  // The shadow goes down first, 2 pixels right and 4 down, and the glyph then covers it.
  p.DrawBitmap(shadow, -s / 2 + 2, -s / 2 + 4, s, s, 0.45f);
  p.DrawBitmap(glyph, -s / 2, -s / 2, s, s);
}

}  // namespace

Bitmap PropArt::Hurdle(int theme) {
  // Only 2 and 3 have pictures of their own; every other number gets the road barrier. All three
  // use one canvas size, so a change of theme leaves the sprite's size alone.
  switch (theme) {
    case 2:
      return World(2.3f, 1.1f, LogPile);
    case 3:
      return World(2.3f, 1.1f, IceWall);
    default:
      return World(2.3f, 1.1f, RoadBarrier);
  }
}

Bitmap PropArt::Bullet(int color) {
  static constexpr Rgba kColors[kBulletCount] = {Rgba::Hex(0xffd23a), Rgba::Hex(0x3a6cff),
                                                 Rgba::Hex(0x3aff4a), Rgba::Hex(0xff2a2a),
                                                 Rgba::Hex(0xff6a1a)};
  // Colours are numbered from 1: 0 and below give the first, numbers above kBulletCount the last,
  // so the index stays within the array. Raising kBulletCount calls for another colour above.
  const Rgba c = kColors[std::clamp(color, 1, kBulletCount) - 1];
  return World(0.4f, 0.9f, [&](Painter& p) { BulletArt(p, c); });
}

Bitmap PropArt::Coin() { return World(0.9f, 0.9f, CoinArt); }

Bitmap PropArt::Diamond() { return World(1.0f, 1.0f, DiamondArt); }

Bitmap PropArt::Key() { return World(1.0f, 1.0f, KeyArt); }

Bitmap PropArt::PickupBadge(Pickup kind) {
  const BadgeLook look = BadgeFor(kind);
  return World(1.1f, 1.1f, [&](Painter& p) { Badge(p, look); });
}

Bitmap PropArt::Shell() { return World(0.5f, 1.0f, ShellArt); }

Bitmap PropArt::Missile() { return World(0.7f, 1.8f, MissileArt); }

Bitmap PropArt::WarningSign() { return World(1.3f, 1.2f, WarningArt); }

// Half the usual pixels per unit, so a quarter of the pixels, which suits a long strip of plain
// shapes. StripArt's gradient and loop repeat this canvas size.
Bitmap PropArt::WarningStrip() { return Painter::Picture(1.5f, 20, kPpu / 2, StripArt); }

Bitmap PropArt::Explosion(int frame) {
  // A frame past the end shows the last one and a negative one the first, so ExplosionArt sees t
  // within 0..1.
  const int f = std::clamp(frame, 0, kExplosionFrames - 1);
  return World(2.4f, 2.4f, [&](Painter& p) { ExplosionArt(p, f); });
}

Bitmap PropArt::Debris(int piece) {
  const int k = std::clamp(piece, 1, kDebrisCount);
  return World(0.6f, 0.6f, [&](Painter& p) { DebrisArt(p, k); });
}

Bitmap PropArt::UiIcon(Icon icon) {
  return Painter::Picture(kIconSize, kIconSize, 1, [&](Painter& p) { IconArt(p, icon); });
}

}  // namespace game
