// Paints the enemy drones from a few looks (hull shape, rotors, guard rings, colours), so that ten
// kinds come from one drawing routine instead of ten pictures.

#include "game/art/DroneArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// Turns a drone number into a bitmap: the number picks a row of settings, and one drawing routine
// follows that row. The hull shape is built once and then serves for the shadow, the body and any
// clipping to its outline. Layers go down in a fixed order, shadow, arms, hull, then rotors, so
// the hull hides where the arms meet and the rotor discs lie on top. Coordinates are world units
// around the drone's centre, with forward at negative y.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Rgba kInk = Rgba::Hex(0x0f1218);
constexpr Rgba kShadow{0, 0, 0, 110};

enum class Hull { kRound, kHex, kDiamond, kSaucer, kWing, kSpiky };

struct DroneLook {
  Hull hull;
  int arms;  // rotor arms (0 for none)
  // Centre to rotor hub. Arm length plus 1.25 rotor radii, the guard's reach, must stay under
  // 0.65, half the picture; the widest row here gives 0.36 + 1.25 * 0.18 = 0.585.
  float armLength;
  float rotor;  // rotor disc radius
  bool guards;  // ducted rings around the rotors
  Rgba body;
  Rgba accent;
  Rgba eye;
};

// Row 0 is drone 1, so reordering rows changes which drone a number gives. A new drone needs a row
// here and a higher kDroneCount.
constexpr DroneLook kLooks[DroneArt::kDroneCount] = {
    {Hull::kRound, 4, 0.34f, 0.15f, false, Rgba::Hex(0xd8dde4), Rgba::Hex(0xe23a3a),
     Rgba::Hex(0xff3030)},
    {Hull::kDiamond, 4, 0.33f, 0.14f, true, Rgba::Hex(0xffc21a), Rgba::Hex(0x24262b),
     Rgba::Hex(0xff3030)},
    {Hull::kHex, 6, 0.36f, 0.12f, false, Rgba::Hex(0x1fa59a), Rgba::Hex(0xe9f0f0),
     Rgba::Hex(0xffe240)},
    {Hull::kRound, 8, 0.38f, 0.1f, false, Rgba::Hex(0x7a3fd6), Rgba::Hex(0x2a1f3d),
     Rgba::Hex(0x40ffd0)},
    {Hull::kSaucer, 0, 0, 0, false, Rgba::Hex(0xb9c3cf), Rgba::Hex(0x3be3ff), Rgba::Hex(0x3be3ff)},
    {Hull::kWing, 2, 0.3f, 0.13f, false, Rgba::Hex(0x3b4048), Rgba::Hex(0xff8a1a),
     Rgba::Hex(0xff4020)},
    {Hull::kRound, 3, 0.36f, 0.15f, true, Rgba::Hex(0x4f9a35), Rgba::Hex(0xd6e8c6),
     Rgba::Hex(0xff3030)},
    {Hull::kHex, 4, 0.32f, 0.16f, false, Rgba::Hex(0xff7a1a), Rgba::Hex(0x1b1c20),
     Rgba::Hex(0xff2a2a)},
    {Hull::kDiamond, 2, 0.36f, 0.18f, true, Rgba::Hex(0x2a6fdb), Rgba::Hex(0xf1f4f8),
     Rgba::Hex(0xffd640)},
    {Hull::kSpiky, 6, 0.34f, 0.12f, false, Rgba::Hex(0x26282e), Rgba::Hex(0xe0242e),
     Rgba::Hex(0xff2a2a)},
};

// Arms are spread evenly, half a step away from straight up: four arms have a 90 degree step and
// start at -45 degrees. Two arms get no offset and point fore and aft. A wing's pair goes sideways
// and slightly back, and that vector is a little longer than 1.
vec2 ArmDirection(const DroneLook& look, int i) {
  if (look.hull == Hull::kWing) return {i == 0 ? -1.0f : 1.0f, 0.2f};
  const float offset = look.arms == 2 ? 0 : kPi / look.arms;
  const float a = -kPi / 2 + offset + 2 * kPi * i / look.arms;
  return {std::cos(a), std::sin(a)};
}

void Rotor(Painter& p, vec2 c, float r, bool guard, float spin) {
  if (guard) {
    const Shape ring =
        Painter::Union(p.Circle(c.x, c.y, r * 1.25f), Painter::Hole(p.Circle(c.x, c.y, r * 1.05f)));
    p.Fill(ring, Rgba::Hex(0x2b2f37));
    p.Stroke(p.Circle(c.x, c.y, r * 1.25f), 0.012f, kInk);
  }
  p.Fill(p.Circle(c.x, c.y, r),
         Paint::Radial(c, r, Rgba{255, 255, 255, 40}, Rgba{220, 230, 240, 110}));
  for (int k = 0; k < 2; ++k) {
    const float a = spin + k * kPi;
    const vec2 tip = c + vec2(std::cos(a), std::sin(a)) * r * 0.95f;
    p.Fill(p.Line(c, tip, r * 0.22f), Rgba{30, 34, 40, 150});
  }
  p.Fill(p.Circle(c.x, c.y, r * 0.2f), Rgba::Hex(0x9aa3ad));
  p.Stroke(p.Circle(c.x, c.y, r), 0.01f, Rgba{20, 24, 30, 90});
}

Shape HullShape(Painter& p, const DroneLook& look) {
  switch (look.hull) {
    case Hull::kHex:
      return {p.RoundPolygon(p.Star(0, 0, 0.22f, 0.22f * 0.866f, 3, kPi / 6).front(), 0.04f)};
    case Hull::kDiamond:
      return p.RoundPolygon({{0, -0.26f}, {0.2f, 0}, {0, 0.24f}, {-0.2f, 0}}, 0.06f);
    case Hull::kSaucer:
      return p.Circle(0, 0, 0.46f);
    case Hull::kWing:
      return p.Mirrored({{0, -0.3f}, {0.5f, 0.08f}, {0.46f, 0.2f}, {0.12f, 0.12f}, {0, 0.22f}},
                        0.04f);
    case Hull::kSpiky:
      return p.RoundPolygon(p.Star(0, 0, 0.28f, 0.17f, 6).front(), 0.02f);
    // Leaves the switch for the circle below.
    case Hull::kRound:
      break;
  }
  return p.Circle(0, 0, 0.2f);
}

void DrawHull(Painter& p, const DroneLook& look, const Shape& hull) {
  const auto [lo, hi] = Painter::Bounds(hull);
  // Half the longer side, so the light scales with the hull: the round one gives 0.2, a highlight
  // centred at (-0.07, -0.08) and a reach of 0.3.
  const float r = std::max(hi.x - lo.x, hi.y - lo.y) / 2;
  p.Fill(hull, Paint::Radial({-r * 0.35f, -r * 0.4f}, r * 1.5f, look.body.Lighter(0.35f),
                             look.body.Darker(0.45f)));
  p.Stroke(hull, 0.02f, kInk);
  if (look.hull == Hull::kSaucer) {
    p.Stroke(p.Circle(0, 0, 0.34f), 0.02f, Rgba{0, 0, 0, 90});
    for (int i = 0; i < 10; ++i) {
      const float a = 2 * kPi * i / 10;
      const vec2 c(0.4f * std::cos(a), 0.4f * std::sin(a));
      p.FillSoft(p.Circle(c.x, c.y, 0.05f), Paint::Solid(look.accent.WithAlpha(0.8f)), 0.03f,
                 Blend::kAdd);
      p.Fill(p.Circle(c.x, c.y, 0.025f), Rgba::Hex(0xffffff));
    }
    p.Fill(p.Circle(0, 0, 0.2f),
           Paint::Radial({-0.06f, -0.07f}, 0.24f, Rgba::Hex(0xd8f8ff), Rgba::Hex(0x1a5a7a)));
    p.Stroke(p.Circle(0, 0, 0.2f), 0.015f, kInk);
    // The saucer has its own dome and lamps, so it skips the stripe and eye below.
    return;
  }
  p.ClipTo(hull);
  // Longer than the hulls, so the clip decides where the stripe ends.
  p.Fill(p.Rect(-0.04f, -0.6f, 0.08f, 1.2f), look.accent);
  p.ResetClip();
  const Shape dome = p.Circle(0, -0.02f, 0.09f);
  p.Fill(dome, Paint::Radial({-0.03f, -0.05f}, 0.12f, Rgba::Hex(0x4a5564), Rgba::Hex(0x12161c)));
  p.FillSoft(p.Circle(0, -0.06f, 0.07f), Paint::Solid(look.eye.WithAlpha(0.9f)), 0.04f,
             Blend::kAdd);
  p.Fill(p.Circle(0, -0.06f, 0.035f),
         Paint::Radial({0, -0.06f}, 0.035f, Rgba::Hex(0xffffff), look.eye));
}

void DrawDrone(Painter& p, const DroneLook& look, int kind) {
  const Shape hull = HullShape(p, look);
  Shape silhouette = hull;
  for (int i = 0; i < look.arms; ++i) {
    const vec2 tip = ArmDirection(look, i) * look.armLength;
    // One merged shape casts one shadow; separate shadows would darken where rotor and hull
    // overlap.
    silhouette = Painter::Union(silhouette, p.Circle(tip.x, tip.y, look.rotor));
  }
  p.DropShadow(silhouette, {0.08f, 0.12f}, 0.06f, kShadow);
  for (int i = 0; i < look.arms; ++i) {
    const vec2 tip = ArmDirection(look, i) * look.armLength;
    p.Fill(p.Line({0, 0}, tip, 0.06f), Rgba::Hex(0x30343c));
    p.Fill(p.Line({0, 0}, tip, 0.025f), Rgba{255, 255, 255, 40});
    p.Fill(p.Circle(tip.x, tip.y, 0.045f), look.accent);
  }
  DrawHull(p, look, hull);
  for (int i = 0; i < look.arms; ++i) {
    const vec2 tip = ArmDirection(look, i) * look.armLength;
    // The arm and drone numbers both shift the blades, so the rotors do not stand in step: drone 2
    // has 2.0, 2.7, 3.4 and so on, in radians.
    Rotor(p, tip, look.rotor, look.guards, 0.7f * i + kind);
  }
}

}  // namespace

Bitmap DroneArt::Drone(int kind) {
  const int index = std::clamp(kind, 1, kDroneCount) - 1;
  // index + 1 passes on the clamped number, so a request for 99 gives exactly drone 10, blade
  // angles included.
  return Painter::Picture(1.3f, 1.3f, kPixelsPerUnit,
                          [&](Painter& p) { DrawDrone(p, kLooks[index], index + 1); });
}

}  // namespace game
