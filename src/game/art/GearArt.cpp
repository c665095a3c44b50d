// Paints what the car wears (side weapons, top guns, armour plates, the shield bubble, the muzzle
// flash) from a few shared parts in brushed steel and warning stripes.

#include "game/art/GearArt.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/Painter.h"

namespace game {

namespace {

using engine::Bitmap;
using engine::Blend;
using engine::Paint;
using engine::Painter;
using engine::Rgba;
using engine::Shape;
using glm::vec2;

// Paints each piece of gear into its own bitmap, in world units around the picture's centre with
// the front at negative y. Metal parts mostly go through Part, which lays down shadow, face and
// outline, with Steel as the usual face so the light falls the same way. Later parts cover earlier
// ones, so the order of calls is the stacking order. The clip is state shared through the painter:
// HazardStripes clears it on leaving, and a caller that still needs one must set it again. The
// shield is computed point by point, and the flash is mostly added light.
constexpr float kPpu = GearArt::kPixelsPerUnit;
constexpr Rgba kInk = Rgba::Hex(0x10131a);
constexpr Rgba kShadow{0, 0, 0, 120};
constexpr Rgba kBolt = Rgba::Hex(0xc3c9d2);
constexpr Rgba kHazard = Rgba::Hex(0xf2b31c);

// Brushed steel lit from the left, across [x0, x1].
Paint Steel(float x0, float x1, Rgba tone = Rgba::Hex(0x8d96a2)) {
  // x0 and x1 are picture coordinates, so they should match the part's own edges; the bright band
  // lies 30% of the way across. A wider span shows only a slice of the gradient.
  return Paint::Linear({x0, 0}, {x1, 0},
                       {{0, tone.Darker(0.65f)},
                        {0.3f, tone.Lighter(0.35f)},
                        {0.55f, tone},
                        {1, tone.Darker(0.55f)}});
}

// A solid part: shadow on the car below, steel face, ink outline.
void Part(Painter& p, const Shape& shape, const Paint& paint, float lift = 0.05f) {
  // Lift sets both the shift and the blur: 0.05 gives a shift of (0.03, 0.05) and a blur of 0.035,
  // so a larger value makes the part stand higher.
  p.DropShadow(shape, {lift * 0.6f, lift}, lift * 0.7f, kShadow);
  p.Fill(shape, paint);
  p.Stroke(shape, 0.018f, kInk);
}

void Bolt(Painter& p, vec2 c, float r = 0.022f) {
  p.Fill(p.Circle(c.x + r * 0.3f, c.y + r * 0.4f, r), Rgba{0, 0, 0, 110});
  p.Fill(p.Circle(c.x, c.y, r),
         Paint::Radial(c - vec2(r * 0.4f), r * 1.3f, Rgba::Hex(0xffffff), kBolt.Darker(0.4f)));
}

// Yellow and black warning stripes inside `shape`.
void HazardStripes(Painter& p, const Shape& shape) {
  const auto [lo, hi] = Painter::Bounds(shape);
  p.ClipTo(shape);
  p.Fill(shape, kHazard);
  // Stripes slant by the shape's full height, so the first starts that far left of it; otherwise
  // the top left corner would stay plain yellow.
  for (float x = lo.x - (hi.y - lo.y); x < hi.x; x += 0.1f) {
    p.Fill(p.Polygon({{x, hi.y},
                      {x + 0.05f, hi.y},
                      {x + 0.05f + hi.y - lo.y, lo.y},
                      {x + hi.y - lo.y, lo.y}}),
           Rgba::Hex(0x1a1a1a));
  }
  p.ResetClip();
  p.Stroke(shape, 0.012f, kInk);
}

// A round barrel from `muzzleY` down to `baseY`, with a muzzle ring.
void Barrel(Painter& p, float x, float muzzleY, float baseY, float width) {
  // The height is baseY - muzzleY, so muzzleY must be the smaller of the two. The ring and bore
  // scale with width.
  const Shape barrel = p.RoundRect(x - width / 2, muzzleY, width, baseY - muzzleY, width * 0.3f);
  Part(p, barrel, Steel(x - width / 2, x + width / 2, Rgba::Hex(0x6c7480)), 0.04f);
  const Shape ring =
      p.RoundRect(x - width * 0.7f, muzzleY, width * 1.4f, width * 0.6f, width * 0.2f);
  p.Fill(ring, Steel(x - width * 0.7f, x + width * 0.7f, Rgba::Hex(0x5a616b)));
  p.Stroke(ring, 0.012f, kInk);
  p.Fill(p.Ellipse(x, muzzleY + width * 0.12f, width * 0.28f, width * 0.12f), kInk);
}

// [SECTION] side pistols

void Pod(Painter& p, float side) {
  const float x = side * 0.83f;
  // The bracket reaches in under the car's flank.
  const float inner = std::min(side * 0.66f, side * 0.8f);
  // inner is the bracket's left edge, which min picks for both sides: 0.66 on the right and -0.8
  // on the left, so the 0.14 wide brackets mirror each other.
  Part(p, p.RoundRect(inner, -0.02f, 0.14f, 0.14f, 0.03f), Steel(-0.9f, 0.9f), 0.03f);
  Barrel(p, x, -0.56f, -0.05f, 0.075f);
  const Shape pod = p.RoundRect(x - 0.095f, -0.2f, 0.19f, 0.62f, 0.08f);
  Part(p, pod, Steel(x - 0.095f, x + 0.095f, Rgba::Hex(0x7b8491)));
  p.ClipTo(pod);
  HazardStripes(p, p.Rect(x - 0.095f, 0.3f, 0.19f, 0.08f));
  // HazardStripes has dropped the clip, so it is set again to hold the fins within the pod's
  // rounded outline.
  p.ClipTo(pod);
  for (float y = -0.1f; y < 0.24f; y += 0.07f) {  // cooling fins
    p.Fill(p.Rect(x - 0.095f, y, 0.19f, 0.022f), Rgba{0, 0, 0, 80});
  }
  p.ResetClip();
  p.Fill(p.RoundRect(x - 0.035f, -0.19f, 0.07f, 0.16f, 0.02f), Rgba{255, 255, 255, 50});
  Bolt(p, {x, 0.36f}, 0.02f);
  Bolt(p, {side * 0.72f, 0.05f}, 0.018f);
}

void SidePistolsArt(Painter& p) {
  Pod(p, -1);
  Pod(p, 1);
}

// [SECTION] top gun

void TopGunArt(Painter& p) {
  const Shape ring = p.Circle(0, 0.3f, 0.28f);
  p.DropShadow(ring, {0.05f, 0.08f}, 0.06f, kShadow);
  p.Fill(ring, Paint::Radial({-0.08f, 0.22f}, 0.36f, Rgba::Hex(0x8e97a3), Rgba::Hex(0x262a31)));
  p.Stroke(ring, 0.02f, kInk);
  for (int i = 0; i < 8; ++i) {
    const float a = i * 0.785398f + 0.39f;
    Bolt(p, vec2(0, 0.3f) + vec2(std::cos(a), std::sin(a)) * 0.23f, 0.016f);
  }
  // Ammo box on the left, feeding the gun.
  const Shape box = p.RoundRect(-0.31f, 0.12f, 0.15f, 0.3f, 0.03f);
  Part(p, box, Paint::Linear({-0.31f, 0}, {-0.16f, 0}, Rgba::Hex(0x66703e), Rgba::Hex(0x3a4124)),
       0.03f);
  p.Fill(p.Rect(-0.29f, 0.2f, 0.11f, 0.025f), kHazard);
  // The links end at x = -0.08, and the receiver painted later covers them from -0.11 on, so the
  // belt seems to run into the gun.
  for (float y = 0.1f; y < 0.26f; y += 0.04f) {
    p.Fill(p.RoundRect(-0.17f, y, 0.09f, 0.025f, 0.01f), Rgba::Hex(0xd9a640));  // belt
  }
  Barrel(p, 0, -0.62f, -0.05f, 0.07f);
  // Perforated cooling jacket over the barrel's root.
  const Shape jacket = p.RoundRect(-0.06f, -0.38f, 0.12f, 0.36f, 0.03f);
  Part(p, jacket, Steel(-0.06f, 0.06f, Rgba::Hex(0x59606a)), 0.03f);
  for (float y = -0.33f; y < -0.05f; y += 0.07f) p.Fill(p.Circle(0, y, 0.018f), kInk);
  const Shape receiver = p.RoundRect(-0.11f, -0.06f, 0.22f, 0.5f, 0.05f);
  Part(p, receiver, Steel(-0.11f, 0.11f, Rgba::Hex(0x6f7783)));
  p.Fill(p.RoundRect(-0.04f, 0.0f, 0.08f, 0.3f, 0.02f), Rgba{255, 255, 255, 45});
  // Curved gun shield in front of the gunner.
  const Shape shield =
      p.Line({{-0.27f, 0.02f}, {-0.14f, -0.07f}, {0.14f, -0.07f}, {0.27f, 0.02f}}, 0.06f);
  Part(p, shield, Steel(-0.27f, 0.27f, Rgba::Hex(0x7c8592)), 0.05f);
  Bolt(p, {-0.2f, -0.03f}, 0.014f);
  Bolt(p, {0.2f, -0.03f}, 0.014f);
  // Handles at the back.
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Line({side * 0.05f, 0.44f}, {side * 0.1f, 0.54f}, 0.035f), Rgba::Hex(0x1c1f24));
  }
}

// [SECTION] armour plating

void SidePlate(Painter& p, float side, float top, float length) {
  // Only the position depends on side; the plate is not flipped, so both sides are lit from the
  // left.
  const float x = side * 0.81f;
  const Shape plate = p.RoundRect(x - 0.07f, top, 0.14f, length, 0.035f);
  Part(p, plate, Steel(x - 0.07f, x + 0.07f, Rgba::Hex(0x7a838f)), 0.05f);
  p.ClipTo(plate);
  // Chequer tread catches the light.
  for (float y = top + 0.04f; y < top + length; y += 0.09f) {
    p.Fill(p.Line({x - 0.03f, y}, {x + 0.01f, y + 0.035f}, 0.014f), Rgba{255, 255, 255, 45});
  }
  p.ResetClip();
  Bolt(p, {x, top + 0.07f});
  Bolt(p, {x, top + length - 0.07f});
}

void BullBar(Painter& p) {
  const Shape bar =
      p.Line({{-0.68f, -1.36f}, {-0.6f, -1.53f}, {0.6f, -1.53f}, {0.68f, -1.36f}}, 0.07f);
  Part(p, bar, Steel(-0.7f, 0.7f, Rgba::Hex(0x9aa3ae)), 0.06f);
  for (float x : {-0.3f, 0.3f}) {  // uprights to the bumper
    Part(p, p.Line({x, -1.52f}, {x, -1.38f}, 0.05f), Steel(x - 0.03f, x + 0.03f), 0.03f);
  }
  const Shape guard = p.RoundRect(-0.22f, -1.6f, 0.44f, 0.11f, 0.03f);
  Part(p, guard, Steel(-0.22f, 0.22f, Rgba::Hex(0x6c7480)), 0.04f);
  HazardStripes(p, p.RoundRect(-0.18f, -1.585f, 0.36f, 0.07f, 0.02f));
  for (float x : {-0.6f, 0.6f}) Bolt(p, {x, -1.53f});
}

void ArmourArt(Painter& p) {
  for (float side : {-1.0f, 1.0f}) {
    SidePlate(p, side, -1.15f, 0.95f);
    // The front plate ends at -0.2 and this one starts at -0.12, which leaves a gap of 0.08.
    SidePlate(p, side, -0.12f, 1.25f);
    // Rear corner guard.
    const Shape corner = p.RoundPolygon(
        {{side * 0.62f, 1.42f}, {side * 0.8f, 1.2f}, {side * 0.86f, 1.28f}, {side * 0.7f, 1.52f}},
        0.03f);
    Part(p, corner, Steel(-0.86f, 0.86f), 0.04f);
  }
  BullBar(p);
}

// [SECTION] shield and flash

constexpr float kShieldRx = 1.08f;
// With kShieldRx, the half axes of the bubble. The 2.4 x 3.6 picture leaves 0.12 beside it and
// 0.14 above and below, enough for the halo to fade out.
constexpr float kShieldRy = 1.66f;

// Distance to the nearest edge of a hexagon lattice cell, 0 on a cell wall.
float HexWall(vec2 q) {
  constexpr float kCell = 0.22f;
  const vec2 s(1.0f, 1.7320508f);
  const vec2 u = q / kCell;
  // Offset from v to the nearest centre of a grid with cells of 1 by 1.732; adding 0.5 before
  // floor rounds to the nearest.
  auto cellOffset = [&](vec2 v) {
    return vec2(v.x - s.x * std::floor(v.x / s.x + 0.5f), v.y - s.y * std::floor(v.y / s.y + 0.5f));
  };
  const vec2 a = cellOffset(u);
  // A second grid, shifted by half a step both ways, fills the gaps of the first. The nearer
  // centre wins, and squared lengths are enough to compare.
  const vec2 b = cellOffset(u - s * 0.5f);
  const vec2 h = glm::dot(a, a) < glm::dot(b, b) ? a : b;
  const vec2 ah(std::abs(h.x), std::abs(h.y));
  const float hexDist = std::max(ah.x * 0.8660254f + ah.y * 0.5f, ah.y);
  return (0.5f - hexDist) * kCell;
}

Rgba ShieldAt(vec2 q) {
  // 0 at the centre and 1 on the ellipse, so the layers below follow the bubble's shape and not a
  // circle.
  const float d =
      std::sqrt((q.x / kShieldRx) * (q.x / kShieldRx) + (q.y / kShieldRy) * (q.y / kShieldRy));
  const Rgba cyan = Rgba::Hex(0x48e6ff);
  // Peaks at d = 0.93 and drops to 0.37 of that about 0.063 to either side.
  const float rim = std::exp(-(d - 0.93f) * (d - 0.93f) / 0.004f);
  const float halo = d > 0.93f ? std::exp(-(d - 0.93f) / 0.035f) : 0.0f;
  // Thin in the middle at 0.1 and rising towards 0.35 at the edge, so what lies under the bubble
  // stays visible.
  const float body = d < 1 ? 0.1f + 0.25f * d * d * d : 0.0f;
  const float cells = d < 0.95f ? 0.22f * std::exp(-HexWall(q) / 0.008f) * d * d : 0.0f;
  // max keeps rim, halo and body from piling up where they overlap; the cell lines come on top,
  // and the clamp holds the sum in range.
  const float alpha = std::clamp(std::max({rim * 0.85f, halo * 0.6f, body}) + cells, 0.0f, 1.0f);
  return Rgba::Mix(cyan, Rgba::Hex(0xe8fdff), rim * 0.7f).WithAlpha(alpha);
}

void ShieldArt(Painter& p) {
  p.FillAll(Paint::Pattern(ShieldAt, 2));
  // Glare on the upper left, as if lit from the same side as the cars.
  p.FillSoft(p.Line({{-0.78f, -0.45f}, {-0.55f, -1.15f}, {-0.15f, -1.45f}}, 0.09f),
             Paint::Solid(Rgba{255, 255, 255, 150}), 0.05f);
  p.FillSoft(p.Ellipse(0.55f, 1.05f, 0.12f, 0.08f), Paint::Solid(Rgba{255, 255, 255, 90}), 0.05f);
}

void MuzzleFlashArt(Painter& p) {
  // The mouth lies below the middle, which leaves most of the picture for the flame, reaching up
  // to y = -0.3.
  const vec2 mouth(0, 0.2f);
  p.FillSoft(p.Ellipse(mouth.x, mouth.y - 0.08f, 0.17f, 0.22f),
             Paint::Solid(Rgba{255, 170, 40, 150}), 0.06f, Blend::kAdd);
  p.Fill(p.Star(mouth.x, mouth.y, 0.2f, 0.07f, 7, -1.5708f),
         Paint::Radial(mouth, 0.2f, Rgba::Hex(0xfff6c8), Rgba::Hex(0xffa020, 40)), Blend::kAdd);
  // The long tongue of fire goes where the bullet goes.
  const Shape tongue =
      p.Mirrored({{0.0f, -0.3f}, {0.05f, -0.1f}, {0.08f, 0.12f}, {0.0f, 0.26f}}, 0.03f);
  // Runs from clear at the far tip to white at the mouth, so the tongue has no hard end.
  p.Fill(tongue,
         Paint::Linear(
             {0, -0.3f}, {0, 0.26f},
             {{0, Rgba::Hex(0xffb030, 0)}, {0.45f, Rgba::Hex(0xffe070)}, {1, Rgba::Hex(0xffffff)}}),
         Blend::kAdd);
  p.Fill(p.Circle(mouth.x, mouth.y, 0.07f), Rgba::Hex(0xffffff));
}

}  // namespace

// The width must clear the pods, whose outer edge is 0.83 + 0.095 = 0.925 of the 0.95 available.
Bitmap GearArt::SidePistols() { return Painter::Picture(1.9f, 1.2f, kPpu, SidePistolsArt); }

Bitmap GearArt::TopGun() { return Painter::Picture(0.7f, 1.3f, kPpu, TopGunArt); }

// The bull bar's guard reaches 1.6 of the 1.65 available ahead of the centre.
Bitmap GearArt::ArmourPlating() { return Painter::Picture(1.8f, 3.3f, kPpu, ArmourArt); }

Bitmap GearArt::Shield() { return Painter::Picture(2.4f, 3.6f, kPpu, ShieldArt); }

Bitmap GearArt::MuzzleFlash() { return Painter::Picture(0.5f, 0.7f, kPpu, MuzzleFlashArt); }

}  // namespace game
