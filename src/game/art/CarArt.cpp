// Paints every vehicle from shared parts and paint schemes: the player's eight cars, the traffic
// and the bosses, each with its shadow, so that new looks are a few lines and not a picture file.

#include "game/art/CarArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Painter.h"

namespace game {

namespace {

using engine::Bitmap;
using engine::Blend;
using engine::Contour;
using engine::GradientStop;
using engine::Paint;
using engine::Painter;
using engine::Rgba;
using engine::Shape;
using glm::vec2;

// Shapes below are measured in units, which the painter turns into pixels at this scale. The
// origin is the middle of the picture, x runs right and y down, so the nose of a player's car or
// of traffic lies at negative y: the muscle car reaches from -1.5 at the nose to 1.5 at the tail.
constexpr float kPpu = CarArt::kPixelsPerUnit;
constexpr Rgba kInk = Rgba::Hex(0x10131a);
// See-through, so two shadows laid over each other would leave a darker patch where they meet.
// Vehicles built of several pieces therefore cast one shadow from the union of their shapes.
constexpr Rgba kShadow{0, 0, 0, 120};

// A step from 0 to 1 that is flat at both ends. The edges may be given in falling order for a
// falling step: Smooth(1, 0.45, x) is 1 up to 0.45, 0.5 at 0.725 and 0 from 1 on. They must
// differ, since their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// [SECTION] paint schemes

struct Livery {
  // The body colour. With camo set, BodyPaint takes its colours from CamoAt and leaves this one
  // unread.
  Rgba base;
  // For marks such as stripes, a wing or a helmet; each drawing decides where it goes, if
  // anywhere.
  Rgba accent;
  bool camo = false;
};

// Paint 1 has no case of its own and is the default, red with off-white marks. A number added
// without a case would come out red as well.
Livery PlayerLivery(int paint) {
  switch (paint) {
    case 2:
      return {Rgba::Hex(0x1f6fe0), Rgba::Hex(0xf4f7fb)};
    case 3:
      return {Rgba::Hex(0xff9a1a), Rgba::Hex(0x1d1d22)};
    case 4:
      return {Rgba::Hex(0x34452a), Rgba::Hex(0xb6f03c), true};
    default:
      return {Rgba::Hex(0xd8202e), Rgba::Hex(0xf6f2ea)};
  }
}

// Two noise fields pick among three tones. The blend windows are just 0.03 wide, so patches get
// crisp borders that are still smoothed: n under 0.40 gives the near-black tone, over 0.43 the
// green, and the light tone covers both where m passes 0.58. The colour depends on the position
// alone, so patches run on unbroken from a body to a roof painted separately.
Rgba CamoAt(vec2 p) {
  static constexpr Rgba kTones[3] = {Rgba::Hex(0x161a14), Rgba::Hex(0x2d4424), Rgba::Hex(0x5b6e36)};
  const float n = Painter::Fractal(77, p.x * 2.4f + 5, p.y * 2.4f + 9);
  const float m = Painter::Fractal(91, p.x * 3.1f + 1, p.y * 3.1f + 3);
  const Rgba dark = Rgba::Mix(kTones[0], kTones[1], Smooth(0.40f, 0.43f, n));
  return Rgba::Mix(dark, kTones[2], Smooth(0.55f, 0.58f, m));
}

// Paint that fakes a rounded body: dark flanks, a soft highlight left of the centre line.
Paint BodyPaint(const Livery& livery, float halfWidth, float top, float bottom) {
  // Captured by value, because the pattern is called for its points after this function has
  // returned and its arguments may be gone.
  return Paint::Pattern([=](vec2 p) {
    const Rgba base = livery.camo ? CamoAt(p) : livery.base;
    // Runs from -1 at the left flank to 1 at the right, provided the shape is centred on x = 0.
    // The colour is full within 0.45 of the middle and darkens from there to the flanks.
    const float u = p.x / halfWidth;
    Rgba c = Rgba::Mix(base.Darker(0.5f), base, Smooth(1.0f, 0.45f, std::abs(u)));
    // A bell curve that peaks at 1 where u is -0.32 and is down to about 0.13 on the centre line.
    // Camo gets the weaker shine, 0.12 against 0.28.
    const float shine = std::exp(-(u + 0.32f) * (u + 0.32f) / 0.05f);
    c = c.Lighter(shine * (livery.camo ? 0.12f : 0.28f));
    // Runs from 0 at the top to 1 at the bottom. The product of the two steps is 1 except in the
    // first and last 7 percent, where the ends darken. Top and bottom must match the painted
    // shape, or the dark ends land in the wrong place, and they must differ.
    const float v = (p.y - top) / (bottom - top);
    return Rgba::Mix(c.Darker(0.35f), c, Smooth(0, 0.07f, v) * Smooth(1, 0.93f, v));
  });
}

// [SECTION] parts

void Shadow(Painter& p, const Shape& body) { p.DropShadow(body, {0.08f, 0.14f}, 0.1f, kShadow); }

void Wheel(Painter& p, vec2 c, vec2 size) {
  const Shape tyre = p.RoundRect(c.x - size.x / 2, c.y - size.y / 2, size.x, size.y, size.x * 0.3f);
  // Dark, light, dark across the width makes the flat shape read as a cylinder seen from above.
  p.Fill(tyre,
         Paint::Linear(
             {c.x - size.x / 2, 0}, {c.x + size.x / 2, 0},
             {{0, Rgba::Hex(0x0c0c0e)}, {0.45f, Rgba::Hex(0x3a3b40)}, {1, Rgba::Hex(0x0c0c0e)}}));
  // The tread bars are plain rects, so the clip trims them to the tyre's round corners. It has to
  // be reset afterwards, or whatever is painted next would be cut to this tyre too.
  p.ClipTo(tyre);
  // For a wheel 0.52 long the bars start 0.04 below its top and step by 0.085, which gives six.
  for (float y = c.y - size.y / 2 + 0.04f; y < c.y + size.y / 2; y += 0.085f) {
    p.Fill(p.Rect(c.x - size.x / 2, y, size.x, 0.03f), Rgba{0, 0, 0, 150});
  }
  p.ResetClip();
}

void WheelPair(Painter& p, float x, float y, vec2 size) {
  Wheel(p, {-x, y}, size);
  Wheel(p, {x, y}, size);
}

void Body(Painter& p, const Shape& body, const Livery& livery) {
  const auto [lo, hi] = Painter::Bounds(body);
  // The shading is fitted to the shape's own bounds. The larger side counts as the half width, so
  // u stays within -1 and 1 even if the shape is a little lopsided about x = 0.
  p.Fill(body, BodyPaint(livery, std::max(hi.x, -lo.x), lo.y, hi.y));
  // Stroked after the fill, which would otherwise cover the inner part of the line.
  p.Stroke(body, 0.035f, kInk);
}

// A soft gloss spot, kept inside `within`.
void Gloss(Painter& p, const Shape& within, vec2 c, vec2 r, float strength = 0.35f) {
  // Replaces any clip the caller had set and leaves none behind, so call it outside a ClipTo and
  // ResetClip pair.
  p.ClipTo(within);
  // The blur grows with the smaller radius: a spot of 0.2 by 0.22 gets a soft edge of 0.12.
  p.FillSoft(p.Ellipse(c.x, c.y, r.x, r.y),
             Paint::Solid(Rgba{255, 255, 255, 255}.WithAlpha(strength)), std::min(r.x, r.y) * 0.6f);
  p.ResetClip();
}

void Glass(Painter& p, const Shape& glass) {
  const auto [lo, hi] = Painter::Bounds(glass);
  p.Fill(glass,
         Paint::Linear(
             {0, lo.y}, {0, hi.y},
             {{0, Rgba::Hex(0x5d86b0)}, {0.45f, Rgba::Hex(0x1e3350)}, {1, Rgba::Hex(0x0b1320)}}));
  // The glare is a slanted band whose right end starts a tenth of the height above the pane, so
  // without the clip it would spill onto the roof or bonnet.
  p.ClipTo(glass);
  const float h = hi.y - lo.y;
  p.Fill(p.Polygon({{lo.x, lo.y + h * 0.55f},
                    {hi.x, lo.y - h * 0.1f},
                    {hi.x, lo.y + h * 0.15f},
                    {lo.x, lo.y + h * 0.8f}}),
         Rgba{255, 255, 255, 60});
  p.ResetClip();
  // The outline comes after the clip is lifted, so that none of it is trimmed, and after the
  // glare, so that it stays dark.
  p.Stroke(glass, 0.025f, kInk);
}

void Headlights(Painter& p, float x, float y, vec2 r) {
  for (float side : {-1.0f, 1.0f}) {
    const vec2 c(side * x, y);
    // The glow is centred one lamp radius ahead of the lamp and is larger than it, so light seems
    // to be thrown forward. It is added to what is below, and the lamp itself is painted on top to
    // keep a clean edge.
    p.FillSoft(p.Ellipse(c.x, c.y - r.y, r.x * 1.6f, r.y * 2.2f),
               Paint::Solid(Rgba{255, 240, 190, 150}), 0.08f, Blend::kAdd);
    p.Fill(p.Ellipse(c.x, c.y, r.x, r.y),
           Paint::Radial(c, std::max(r.x, r.y), Rgba::Hex(0xffffff), Rgba::Hex(0xffd97a)));
  }
}

void Taillights(Painter& p, float x, float y, vec2 size) {
  for (float side : {-1.0f, 1.0f}) {
    const Shape lamp =
        p.RoundRect(side * x - size.x / 2, y - size.y / 2, size.x, size.y, size.y * 0.4f);
    // The same lamp shape serves twice: blurred and added for the glow, then filled for the lens.
    p.FillSoft(lamp, Paint::Solid(Rgba{255, 40, 40, 120}), 0.05f, Blend::kAdd);
    p.FillVertical(lamp, Rgba::Hex(0xff5a5a), Rgba::Hex(0xa00010));
  }
}

void Seam(Painter& p, const Contour& line) { p.Fill(p.Line(line, 0.018f), Rgba{0, 0, 0, 85}); }

// A gun barrel pointing up from `base`; dir -1 points it down instead.
void Gun(Painter& p, vec2 base, float length, float width, float dir = -1) {
  // A rect needs its upper edge, which is the muzzle end for an upward barrel and the base for a
  // downward one. From base y -1.05 with length 0.75 the barrel spans -1.8 to -1.05.
  const float top = dir < 0 ? base.y - length : base.y;
  const Shape barrel = p.RoundRect(base.x - width / 2, top, width, length, width * 0.25f);
  p.DropShadow(barrel, {0.04f, 0.06f}, 0.03f, kShadow);
  const Paint metal = Paint::Linear(
      {base.x - width / 2, 0}, {base.x + width / 2, 0},
      {{0, Rgba::Hex(0x1b1d22)}, {0.35f, Rgba::Hex(0xaab3bd)}, {1, Rgba::Hex(0x24272d)}});
  p.Fill(barrel, metal);
  // The muzzle block is half a barrel width deep and ends flush with the tip. Pointing down, it is
  // therefore moved up from the lower end by its own depth; the reach of the gun stays exactly its
  // length.
  const float muzzle = dir < 0 ? top : top + length - width * 0.5f;
  p.Fill(p.RoundRect(base.x - width * 0.65f, muzzle, width * 1.3f, width * 0.5f, width * 0.15f),
         metal);
  p.Stroke(barrel, 0.015f, kInk);
}

void Mirrors(Painter& p, float x, float y, const Livery& livery) {
  for (float side : {-1.0f, 1.0f}) {
    const Shape m = p.Ellipse(side * x, y, 0.07f, 0.05f);
    // Camo has a fixed dark green here, as the livery's base is not what the body shows.
    p.Fill(m, livery.camo ? Rgba::Hex(0x222a1c) : livery.base.Darker(0.2f));
    p.Stroke(m, 0.015f, kInk);
  }
}

void Stripes(Painter& p, const Shape& clip, Rgba color, float width, float gap) {
  p.ClipTo(clip);
  for (float side : {-1.0f, 1.0f}) {
    // The offset is to each stripe's centre, less half a width to reach its left edge. With width
    // 0.11 and gap 0.08 the right stripe covers 0.04 to 0.15. They run from -3 to 3, beyond both
    // ends of the car, and the clip cuts them to its outline.
    p.Fill(p.Rect(side * (gap / 2 + width / 2) - width / 2, -3, width, 6), color.WithAlpha(0.92f));
  }
  p.ResetClip();
}

// [SECTION] player cars

void MuscleCar(Painter& p, const Livery& l) {
  // The points give the right half from nose to tail, and Mirrored supplies the left. Later parts
  // are painted over earlier ones, so the order of the calls below is the stacking order, from the
  // ground up.
  const Shape body = p.Mirrored({{0.5f, -1.5f},
                                 {0.7f, -1.42f},
                                 {0.76f, -1.1f},
                                 {0.73f, -0.2f},
                                 {0.78f, 0.7f},
                                 {0.76f, 1.38f},
                                 {0.62f, 1.5f}},
                                0.14f);
  Shadow(p, body);
  WheelPair(p, 0.7f, -0.9f, {0.22f, 0.52f});
  WheelPair(p, 0.72f, 0.95f, {0.24f, 0.56f});
  // Laid down before the body, which covers them back from the nose at -1.5. Of a barrel reaching
  // -1.8, just the front 0.3 is left in view.
  Gun(p, {-0.46f, -1.05f}, 0.75f, 0.09f);
  Gun(p, {0.46f, -1.05f}, 0.75f, 0.09f);
  Body(p, body, l);
  const Shape roof = p.RoundRect(-0.56f, -0.04f, 1.12f, 0.66f, 0.12f);
  // The roof gets its own shading range so that it looks like a separate rounded panel. The last
  // two numbers are its top and bottom, -0.04 and -0.04 + 0.66 = 0.62; change them along with the
  // rect.
  p.Fill(roof, BodyPaint(l, 0.6f, -0.04f, 0.62f));
  // After the roof, so the stripes run over it, and before the scoop and the glass, which cover
  // them.
  Stripes(p, body, l.accent, 0.11f, 0.08f);
  const Shape scoop = p.RoundRect(-0.2f, -1.08f, 0.4f, 0.46f, 0.07f);
  p.DropShadow(scoop, {0.02f, 0.04f}, 0.03f, kShadow);
  p.Fill(scoop, BodyPaint(l, 0.25f, -1.08f, -0.62f));
  p.Fill(p.RoundRect(-0.13f, -1.05f, 0.26f, 0.08f, 0.03f), kInk);
  p.Stroke(scoop, 0.02f, kInk);
  Glass(p, p.Mirrored({{0.5f, -0.44f}, {0.6f, -0.03f}}, 0.05f));
  Glass(p, p.Mirrored({{0.58f, 0.64f}, {0.5f, 0.9f}}, 0.04f));
  Gloss(p, roof, {-0.2f, 0.2f}, {0.2f, 0.22f});
  Gloss(p, body, {-0.3f, -1.2f}, {0.12f, 0.2f}, 0.3f);
  Seam(p, {{-0.62f, -0.5f}, {0.62f, -0.5f}});
  Seam(p, {{-0.62f, 0.98f}, {0.62f, 0.98f}});
  Mirrors(p, 0.78f, -0.12f, l);
  Headlights(p, 0.5f, -1.42f, {0.12f, 0.055f});
  Taillights(p, 0.5f, 1.46f, {0.3f, 0.06f});
}

void SportsCoupe(Painter& p, const Livery& l) {
  const Shape body = p.Mirrored({{0.3f, -1.5f},
                                 {0.58f, -1.4f},
                                 {0.74f, -0.9f},
                                 {0.7f, -0.2f},
                                 {0.78f, 0.55f},
                                 {0.76f, 1.3f},
                                 {0.6f, 1.47f}},
                                0.2f);
  Shadow(p, body);
  WheelPair(p, 0.68f, -0.85f, {0.2f, 0.5f});
  WheelPair(p, 0.72f, 0.88f, {0.24f, 0.56f});
  Body(p, body, l);
  p.ClipTo(body);
  // A single stripe that tapers from about 0.2 wide at the nose to 0.08 at the tail. It overshoots
  // both ends, which the clip trims.
  p.Fill(p.Polygon({{-0.1f, -1.6f}, {0.1f, -1.6f}, {0.04f, 1.6f}, {-0.04f, 1.6f}}),
         l.accent.WithAlpha(0.9f));
  p.ResetClip();
  const Shape canopy =
      p.Mirrored({{0.32f, -0.62f}, {0.56f, -0.1f}, {0.56f, 0.45f}, {0.4f, 0.82f}}, 0.2f);
  Glass(p, canopy);
  // A roof panel over the middle of the canopy: the glass spans -0.62 to 0.82, the panel -0.02 to
  // 0.4, and what is left in front and behind reads as windscreen and rear window.
  p.Fill(p.RoundRect(-0.38f, -0.02f, 0.76f, 0.42f, 0.12f), BodyPaint(l, 0.45f, -0.02f, 0.4f));
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Polygon({{side * 0.5f, -0.55f}, {side * 0.72f, -0.3f}, {side * 0.62f, -0.3f}}),
           Rgba{0, 0, 0, 110});
    // Painted on top of the body, unlike the muscle car's guns, so the full barrel shows on the
    // bonnet and its tip passes the nose by 0.15.
    Gun(p, {side * 0.3f, -1.2f}, 0.45f, 0.07f);
  }
  // At 0.8 each side the wing is a touch wider than the body, whose widest point is 0.78. The
  // gradient below runs over its span, 1.18 to 1.38, and has to move with it.
  const Shape wing = p.RoundRect(-0.8f, 1.18f, 1.6f, 0.2f, 0.06f);
  p.DropShadow(wing, {0.05f, 0.08f}, 0.05f, kShadow);
  p.Fill(wing, Paint::Linear({0, 1.18f}, {0, 1.38f}, l.accent, l.accent.Darker(0.45f)));
  p.Stroke(wing, 0.02f, kInk);
  Gloss(p, body, {-0.3f, -0.9f}, {0.12f, 0.3f});
  Seam(p, {{-0.45f, -0.75f}, {0.45f, -0.75f}});
  Headlights(p, 0.42f, -1.36f, {0.14f, 0.045f});
  Taillights(p, 0.48f, 1.44f, {0.34f, 0.05f});
}

// Also the base of the armoured pickup in the traffic, so a change here shows on both.
void GunPickup(Painter& p, const Livery& l) {
  const Shape body =
      p.Mirrored({{0.6f, -1.5f}, {0.75f, -1.38f}, {0.77f, 1.44f}, {0.7f, 1.5f}}, 0.12f);
  Shadow(p, body);
  WheelPair(p, 0.72f, -0.92f, {0.24f, 0.54f});
  WheelPair(p, 0.72f, 0.92f, {0.24f, 0.54f});
  Body(p, body, l);
  p.Fill(p.RoundRect(-0.62f, -1.5f, 1.24f, 0.09f, 0.04f), Rgba::Hex(0x2b2e35));  // bull bar
  Glass(p, p.Mirrored({{0.5f, -0.62f}, {0.62f, -0.34f}}, 0.05f));
  const Shape roof = p.RoundRect(-0.6f, -0.34f, 1.2f, 0.56f, 0.1f);
  p.Fill(roof, BodyPaint(l, 0.62f, -0.34f, 0.22f));
  Gloss(p, roof, {-0.22f, -0.1f}, {0.22f, 0.16f});
  Glass(p, p.Rect(-0.5f, 0.22f, 1.0f, 0.1f));
  const Shape bed = p.RoundRect(-0.6f, 0.42f, 1.2f, 0.98f, 0.06f);
  p.Fill(bed, Paint::Linear({0, 0.42f}, {0, 1.4f}, Rgba::Hex(0x1c1e22), Rgba::Hex(0x34373e)));
  p.ClipTo(bed);
  // Seven grooves, from -0.45 to 0.45. They end at 1.42, a little beyond the bed's 1.4, and the
  // clip cuts the rest.
  for (float x = -0.45f; x < 0.5f; x += 0.15f)
    p.Fill(p.Rect(x, 0.42f, 0.04f, 1), Rgba{0, 0, 0, 90});
  p.ResetClip();
  p.Stroke(bed, 0.03f, kInk);
  const Shape mount = p.Circle(0, 0.86f, 0.3f);
  p.DropShadow(mount, {0.04f, 0.07f}, 0.05f, kShadow);
  // The gradient's centre lies up and to the left of the disc's, matching the body's highlight on
  // the left and the shadows that fall down and to the right.
  p.Fill(mount, Paint::Radial({-0.08f, 0.78f}, 0.36f, Rgba::Hex(0x8a929c), Rgba::Hex(0x2b2f36)));
  p.Stroke(mount, 0.02f, kInk);
  // The twin barrels reach from 0.75 to -0.3, over the rear window and most of the roof, so they
  // must follow both. The accent disc then caps their rear ends.
  Gun(p, {-0.07f, 0.75f}, 1.05f, 0.08f);
  Gun(p, {0.07f, 0.75f}, 1.05f, 0.08f);
  p.Fill(p.Circle(0, 0.86f, 0.12f), l.accent);
  Seam(p, {{-0.66f, -0.7f}, {0.66f, -0.7f}});
  Mirrors(p, 0.82f, -0.5f, l);
  Headlights(p, 0.52f, -1.42f, {0.13f, 0.05f});
  Taillights(p, 0.6f, 1.45f, {0.14f, 0.08f});
}

void ArmouredSuv(Painter& p, const Livery& l) {
  const Shape body =
      p.Mirrored({{0.68f, -1.5f}, {0.8f, -1.36f}, {0.8f, 1.4f}, {0.72f, 1.5f}}, 0.08f);
  Shadow(p, body);
  WheelPair(p, 0.76f, -0.9f, {0.26f, 0.56f});
  WheelPair(p, 0.76f, 0.92f, {0.26f, 0.56f});
  Body(p, body, l);
  const Shape grille = p.RoundRect(-0.6f, -1.52f, 1.2f, 0.2f, 0.05f);
  p.Fill(grille, Rgba::Hex(0x1c1f24));
  // Nine bars, from -0.5 to 0.5; the limit sits just past 0.5 so that the last one is included.
  for (float x = -0.5f; x <= 0.51f; x += 0.125f) {
    p.Fill(p.Rect(x - 0.02f, -1.5f, 0.04f, 0.16f), Rgba::Hex(0x8c949e));
  }
  Glass(p, p.Mirrored({{0.56f, -0.72f}, {0.66f, -0.46f}}, 0.04f));
  const Shape roof = p.RoundRect(-0.66f, -0.46f, 1.32f, 1.5f, 0.08f);
  p.Fill(roof, BodyPaint(l, 0.7f, -0.46f, 1.04f));
  p.Stroke(roof, 0.025f, Rgba{0, 0, 0, 120});
  for (float y : {-0.32f, 0.9f}) {
    for (float x : {-0.56f, -0.2f, 0.2f, 0.56f}) {
      p.Fill(p.Circle(x, y, 0.03f), Rgba::Hex(0xb5bcc6));
    }
  }
  // The hatch and its gun follow the roof and windscreen because the barrel, from 0.22 to -0.78,
  // lies across both.
  const Shape hatch = p.Circle(0, 0.3f, 0.3f);
  p.DropShadow(hatch, {0.04f, 0.07f}, 0.05f, kShadow);
  p.Fill(hatch, Paint::Radial({-0.08f, 0.22f}, 0.36f, Rgba::Hex(0x9aa2ab), Rgba::Hex(0x30343b)));
  p.Stroke(hatch, 0.02f, kInk);
  Gun(p, {0, 0.22f}, 1.0f, 0.11f);
  Gloss(p, roof, {-0.3f, 0.0f}, {0.16f, 0.4f}, 0.25f);
  const Shape spare = p.RoundRect(-0.25f, 1.28f, 0.5f, 0.22f, 0.08f);
  p.Fill(spare, Rgba::Hex(0x17181b));
  p.Fill(p.RoundRect(-0.16f, 1.34f, 0.32f, 0.1f, 0.05f), Rgba::Hex(0x55585e));
  Seam(p, {{-0.7f, -0.9f}, {0.7f, -0.9f}});
  Mirrors(p, 0.86f, -0.6f, l);
  Headlights(p, 0.62f, -1.38f, {0.08f, 0.06f});
  Taillights(p, 0.66f, 1.44f, {0.14f, 0.09f});
}

void Buggy(Painter& p, const Livery& l) {
  const Shape body = p.Mirrored(
      {{0.22f, -1.45f}, {0.42f, -1.2f}, {0.48f, -0.3f}, {0.5f, 0.8f}, {0.4f, 1.3f}, {0.28f, 1.4f}},
      0.14f);
  Shadow(p, body);
  // The arms go down first so that wheels and body hide their ends. In front, the body is about
  // 0.44 wide and the wheel starts at 0.54, so a tenth of a unit of bare arm shows between.
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Line({side * 0.3f, -0.95f}, {side * 0.62f, -0.95f}, 0.07f), Rgba::Hex(0x2a2c31));
    p.Fill(p.Line({side * 0.3f, 0.9f}, {side * 0.62f, 0.9f}, 0.08f), Rgba::Hex(0x2a2c31));
  }
  WheelPair(p, 0.68f, -0.95f, {0.28f, 0.58f});
  WheelPair(p, 0.7f, 0.9f, {0.34f, 0.7f});
  Body(p, body, l);
  p.Fill(p.Line({{-0.5f, -1.5f}, {0, -1.62f}, {0.5f, -1.5f}}, 0.07f), Rgba::Hex(0x3b3f46));
  Gun(p, {0, -1.2f}, 0.5f, 0.09f);
  // Seen from above, the driver is stacked bottom to top: cockpit floor, seat, helmet, visor. The
  // cage bars come after them and so pass over the helmet.
  const Shape cockpit = p.RoundRect(-0.36f, -0.5f, 0.72f, 0.95f, 0.16f);
  p.Fill(cockpit, Rgba::Hex(0x1a1c20));
  const Shape seat = p.RoundRect(-0.2f, -0.15f, 0.4f, 0.5f, 0.1f);
  p.Fill(seat, Rgba::Hex(0x2e3036));
  const Shape helmet = p.Circle(0, -0.02f, 0.19f);
  p.Fill(helmet,
         Paint::Radial({-0.06f, -0.09f}, 0.24f, l.accent.Lighter(0.4f), l.accent.Darker(0.4f)));
  p.Fill(p.RoundRect(-0.12f, -0.19f, 0.24f, 0.08f, 0.04f), Rgba::Hex(0x1d2a3a));
  const Rgba cage = Rgba::Hex(0xc9ced6);
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Line({{side * 0.38f, -0.55f}, {side * 0.42f, 0.55f}}, 0.06f), cage);
  }
  p.Fill(p.Line({-0.4f, -0.5f}, {0.4f, -0.5f}, 0.06f), cage);
  p.Fill(p.Line({-0.42f, 0.45f}, {0.42f, 0.45f}, 0.06f), cage);
  // The single diagonal joins the front left corner to the rear right one, meeting the ends of the
  // two cross bars.
  p.Fill(p.Line({-0.4f, -0.5f}, {0.42f, 0.45f}, 0.05f), cage);
  const Shape engine = p.RoundRect(-0.28f, 0.7f, 0.56f, 0.5f, 0.08f);
  p.Fill(engine,
         Paint::Linear(
             {-0.28f, 0}, {0.28f, 0},
             {{0, Rgba::Hex(0x3c4048)}, {0.4f, Rgba::Hex(0x9aa1aa)}, {1, Rgba::Hex(0x3c4048)}}));
  for (float side : {-1.0f, 1.0f})
    p.Fill(p.Circle(side * 0.14f, 1.32f, 0.06f), Rgba::Hex(0x222429));
  Gloss(p, body, {-0.22f, -0.9f}, {0.1f, 0.25f});
  Headlights(p, 0.18f, -1.38f, {0.07f, 0.05f});
  Taillights(p, 0.25f, 1.36f, {0.1f, 0.05f});
}

void RallyCar(Painter& p, const Livery& l) {
  const Shape body = p.Mirrored(
      {{0.5f, -1.45f}, {0.7f, -1.3f}, {0.76f, -0.8f}, {0.76f, 1.2f}, {0.68f, 1.42f}, {0.5f, 1.48f}},
      0.22f);
  Shadow(p, body);
  WheelPair(p, 0.7f, -0.85f, {0.24f, 0.52f});
  WheelPair(p, 0.7f, 0.85f, {0.24f, 0.52f});
  Body(p, body, l);
  p.ClipTo(body);
  // Both bands climb 0.8 over the same width and so run parallel, the second half as deep as the
  // first. They extend to 1 on each side, past the 0.76 body, for the clip to trim. Glass and roof
  // come later and cover the parts beneath them.
  p.Fill(p.Polygon({{-1, -0.2f}, {1, -1.0f}, {1, -0.7f}, {-1, 0.1f}}), l.accent.WithAlpha(0.9f));
  p.Fill(p.Polygon({{-1, 1.2f}, {1, 0.4f}, {1, 0.55f}, {-1, 1.35f}}), l.accent.WithAlpha(0.9f));
  p.ResetClip();
  Glass(p, p.Mirrored({{0.5f, -0.55f}, {0.62f, -0.22f}}, 0.05f));
  const Shape roof = p.RoundRect(-0.6f, -0.22f, 1.2f, 0.95f, 0.14f);
  p.Fill(roof, BodyPaint(l, 0.65f, -0.22f, 0.73f));
  p.Stroke(roof, 0.02f, Rgba{0, 0, 0, 90});
  const Shape roundel = p.Circle(0, 0.3f, 0.24f);
  p.Fill(roundel, Rgba::Hex(0xf7f7f2));
  p.Stroke(roundel, 0.03f, kInk);
  p.Fill(p.Line({{-0.06f, 0.2f}, {0.02f, 0.14f}, {0.02f, 0.46f}}, 0.07f), kInk);  // a "1"
  p.Fill(p.RoundRect(-0.12f, -0.12f, 0.24f, 0.14f, 0.04f), Rgba::Hex(0x1c1e22));  // roof vent
  // Mounted on the roof and reaching from -0.05 to -0.75, so it follows the roof, the vent and the
  // windscreen it crosses.
  Gun(p, {0, -0.05f}, 0.7f, 0.08f);
  Glass(p, p.Mirrored({{0.58f, 0.74f}, {0.5f, 1.0f}}, 0.04f));
  const Shape pod = p.RoundRect(-0.62f, -1.28f, 1.24f, 0.2f, 0.08f);
  p.Fill(pod, Rgba::Hex(0x1a1b1f));
  for (float x : {-0.45f, -0.15f, 0.15f, 0.45f}) {
    // The glow sits 0.1 ahead of its lens, which is centred on the pod at -1.28 + 0.1 = -1.18.
    p.FillSoft(p.Circle(x, -1.28f, 0.12f), Paint::Solid(Rgba{255, 245, 200, 120}), 0.06f,
               Blend::kAdd);
    p.Fill(p.Circle(x, -1.18f, 0.08f),
           Paint::Radial({x, -1.2f}, 0.09f, Rgba::Hex(0xffffff), Rgba::Hex(0xffd36e)));
  }
  Gloss(p, body, {-0.3f, -1.0f}, {0.12f, 0.2f}, 0.3f);
  Mirrors(p, 0.8f, -0.3f, l);
  Headlights(p, 0.5f, -1.38f, {0.12f, 0.05f});
  Taillights(p, 0.52f, 1.43f, {0.22f, 0.06f});
}

void HotRod(Painter& p, const Livery& l) {
  const Shape body = p.Mirrored({{0.26f, -1.45f},
                                 {0.36f, -1.3f},
                                 {0.4f, -0.1f},
                                 {0.62f, 0.2f},
                                 {0.66f, 1.3f},
                                 {0.55f, 1.48f}},
                                0.12f);
  Shadow(p, body);
  // The front axle is in the open: the nose is about 0.37 wide here and the wheel begins at 0.51.
  // Painted first, its ends vanish beneath both.
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Line({side * 0.2f, -1.05f}, {side * 0.58f, -1.05f}, 0.06f), Rgba::Hex(0xc0c6ce));
  }
  WheelPair(p, 0.6f, -1.05f, {0.18f, 0.46f});
  WheelPair(p, 0.72f, 0.92f, {0.36f, 0.72f});
  Body(p, body, l);
  p.ClipTo(body);
  for (float side : {-1.0f, 1.0f}) {  // flames licking back from the nose
    // The outline starts near the centre at the nose and zigzags outwards, one tip and one notch a
    // turn. The tips lie at y -0.6, -0.67, -0.5 and -0.57, the odd ones held back by 0.12, while
    // the notches move from -1.0 to -0.7. The last point returns to the nose. The side factor
    // mirrors x for the other half.
    Contour flame{{side * 0.05f, -1.5f}};
    for (int i = 0; i < 4; ++i) {
      flame.push_back({side * (0.1f + i * 0.08f), -0.6f - 0.12f * (i % 2) + i * 0.05f});
      flame.push_back({side * (0.14f + i * 0.08f), -1.0f + i * 0.1f});
    }
    flame.push_back({side * 0.45f, -1.5f});
    // The colour ends at -0.5, the y of the longest tip; longer flames need a longer gradient.
    p.Fill(p.Polygon(flame),
           Paint::Linear({0, -1.5f}, {0, -0.5f}, Rgba::Hex(0xffe14a), Rgba::Hex(0xff5a1a)));
  }
  p.ResetClip();
  // Fixed to the car's coordinates and not to a part, so the highlight falls at the same x on the
  // blower and on the scoop above it.
  const Paint chrome = Paint::Linear({-0.3f, 0}, {0.3f, 0},
                                     {{0, Rgba::Hex(0x6d747e)},
                                      {0.3f, Rgba::Hex(0xf4f7fb)},
                                      {0.6f, Rgba::Hex(0x9aa2ac)},
                                      {1, Rgba::Hex(0x4a5058)}});
  const Shape blower = p.RoundRect(-0.22f, -1.05f, 0.44f, 0.55f, 0.08f);
  p.DropShadow(blower, {0.04f, 0.07f}, 0.05f, kShadow);
  p.Fill(blower, chrome);
  // Six ribs, from -0.98 to -0.58.
  for (float y = -0.98f; y < -0.55f; y += 0.08f) {
    p.Fill(p.Rect(-0.22f, y, 0.44f, 0.025f), Rgba{0, 0, 0, 80});
  }
  const Shape scoop = p.RoundRect(-0.16f, -1.2f, 0.32f, 0.22f, 0.05f);
  p.Fill(scoop, chrome);
  p.Fill(p.RoundRect(-0.11f, -1.18f, 0.22f, 0.08f, 0.03f), kInk);
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Line({side * 0.34f, -0.6f}, {side * 0.5f, 0.05f}, 0.06f), chrome);  // exhausts
    // The guns sit beside the narrow bonnet, partly clear of the body, and come after it so that
    // they are not hidden.
    Gun(p, {side * 0.48f, 0.25f}, 0.6f, 0.08f);
  }
  Glass(p, p.Mirrored({{0.46f, 0.1f}, {0.56f, 0.36f}}, 0.04f));
  const Shape roof = p.RoundRect(-0.56f, 0.36f, 1.12f, 0.62f, 0.16f);
  p.Fill(roof, BodyPaint(l, 0.6f, 0.36f, 0.98f));
  Gloss(p, roof, {-0.2f, 0.55f}, {0.18f, 0.16f});
  Glass(p, p.Mirrored({{0.48f, 0.98f}, {0.4f, 1.12f}}, 0.03f));
  Headlights(p, 0.3f, -1.36f, {0.07f, 0.07f});
  Taillights(p, 0.42f, 1.45f, {0.16f, 0.06f});
}

void HoverRacer(Painter& p, const Livery& l) {
  // One glow colour serves the pods, the trim lines and the tail, so the car's light matches
  // throughout. Camo gets lime in place of cyan.
  const Rgba glow = l.camo ? Rgba::Hex(0xb6f03c) : Rgba::Hex(0x35e6ff);
  for (float side : {-1.0f, 1.0f}) {
    for (float y : {-0.8f, 0.95f}) {
      // Added before anything else, so the light seems to come from beneath. The same four places
      // are used again for the pods below; move both loops together.
      p.FillSoft(p.Ellipse(side * 0.62f, y, 0.34f, 0.42f), Paint::Solid(glow.WithAlpha(0.6f)),
                 0.12f, Blend::kAdd);
    }
  }
  const Shape body = p.Mirrored({{0.12f, -1.55f},
                                 {0.42f, -1.0f},
                                 {0.55f, -0.2f},
                                 {0.78f, 0.7f},
                                 {0.8f, 1.3f},
                                 {0.5f, 1.45f},
                                 {0.25f, 1.3f}},
                                0.1f);
  Shadow(p, body);
  for (float side : {-1.0f, 1.0f}) {
    for (float y : {-0.8f, 0.95f}) {
      // The front pods stand clear of the body, about 0.45 wide there. At the rear it is about
      // 0.79 wide and covers them, so what shows is the glow, which reaches 0.96.
      const Shape pod = p.RoundRect(side * 0.62f - 0.16f, y - 0.28f, 0.32f, 0.56f, 0.14f);
      p.Fill(pod, Paint::Linear({side * 0.62f - 0.16f, 0}, {side * 0.62f + 0.16f, 0},
                                {{0, Rgba::Hex(0x1c2230)},
                                 {0.5f, Rgba::Hex(0x5a6478)},
                                 {1, Rgba::Hex(0x1c2230)}}));
      p.Fill(p.Ellipse(side * 0.62f, y, 0.1f, 0.2f),
             Paint::Radial({side * 0.62f, y}, 0.2f, Rgba::Hex(0xffffff), glow));
      p.Stroke(pod, 0.02f, kInk);
    }
  }
  Body(p, body, l);
  p.ClipTo(body);
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Line({{side * 0.1f, -1.4f}, {side * 0.42f, -0.3f}, {side * 0.7f, 1.3f}}, 0.045f),
           glow);
  }
  p.ResetClip();
  const Shape canopy =
      p.Mirrored({{0.08f, -0.95f}, {0.28f, -0.5f}, {0.32f, 0.2f}, {0.18f, 0.65f}}, 0.12f);
  Glass(p, canopy);
  Gloss(p, canopy, {-0.1f, -0.4f}, {0.06f, 0.28f}, 0.5f);
  for (float side : {-1.0f, 1.0f}) Gun(p, {side * 0.36f, -0.75f}, 0.55f, 0.07f);
  const Shape fin = p.Mirrored({{0.06f, 0.7f}, {0.06f, 1.45f}}, 0.03f);
  p.Fill(fin, l.accent);
  p.FillSoft(p.Ellipse(0, 1.5f, 0.3f, 0.12f), Paint::Solid(glow.WithAlpha(0.8f)), 0.08f,
             Blend::kAdd);
  Gloss(p, body, {-0.45f, 0.6f}, {0.1f, 0.4f}, 0.3f);
}

// [SECTION] traffic

void Sedan(Painter& p, const Livery& l) {
  const Shape body = p.Mirrored(
      {{0.5f, -1.4f}, {0.7f, -1.28f}, {0.74f, -0.6f}, {0.74f, 1.2f}, {0.66f, 1.4f}}, 0.2f);
  Shadow(p, body);
  WheelPair(p, 0.68f, -0.85f, {0.2f, 0.46f});
  WheelPair(p, 0.68f, 0.85f, {0.2f, 0.46f});
  Body(p, body, l);
  Glass(p, p.Mirrored({{0.52f, -0.6f}, {0.62f, -0.2f}}, 0.05f));
  const Shape roof = p.RoundRect(-0.6f, -0.2f, 1.2f, 0.9f, 0.14f);
  p.Fill(roof, BodyPaint(l, 0.64f, -0.2f, 0.7f));
  Gloss(p, roof, {-0.22f, 0.1f}, {0.2f, 0.3f}, 0.3f);
  Glass(p, p.Mirrored({{0.6f, 0.7f}, {0.52f, 0.98f}}, 0.04f));
  Seam(p, {{-0.66f, -0.7f}, {0.66f, -0.7f}});
  Mirrors(p, 0.78f, -0.3f, l);
  Headlights(p, 0.48f, -1.34f, {0.13f, 0.05f});
  Taillights(p, 0.5f, 1.36f, {0.26f, 0.06f});
}

// The cab in the livery's base, the stripe along the box in its accent.
void BoxTruck(Painter& p, const Livery& cab) {
  // The box spans -0.9 to 2.1 and the cab ends at -1.0, so a gap of 0.1 separates the two.
  const Shape box = p.RoundRect(-0.85f, -0.9f, 1.7f, 3.0f, 0.06f);
  const Shape front = p.Mirrored({{0.6f, -2.1f}, {0.76f, -1.98f}, {0.78f, -1.0f}}, 0.12f);
  // One shadow for both pieces; cast one by one, they would overlap and darken twice behind the
  // cab.
  Shadow(p, Painter::Union(box, front));
  WheelPair(p, 0.76f, -1.6f, {0.22f, 0.46f});
  WheelPair(p, 0.8f, 1.3f, {0.24f, 0.5f});
  WheelPair(p, 0.8f, 1.8f, {0.24f, 0.5f});
  Body(p, front, cab);
  Glass(p, p.Mirrored({{0.56f, -1.9f}, {0.66f, -1.62f}}, 0.05f));
  p.Fill(p.RoundRect(-0.66f, -1.6f, 1.32f, 0.6f, 0.08f), BodyPaint(cab, 0.7f, -1.6f, -1.0f));
  p.Fill(box,
         Paint::Linear(
             {-0.85f, 0}, {0.85f, 0},
             {{0, Rgba::Hex(0xa9a69c)}, {0.35f, Rgba::Hex(0xf2efe6)}, {1, Rgba::Hex(0xb6b2a6)}}));
  p.ClipTo(box);
  // Ten ribs, from -0.75 to 1.95. They come before the accent band, which hides the one at 0.45.
  for (float y = -0.75f; y < 2.1f; y += 0.3f) {
    p.Fill(p.Rect(-0.85f, y, 1.7f, 0.03f), Rgba{0, 0, 0, 40});
  }
  p.Fill(p.Rect(-0.85f, 0.2f, 1.7f, 0.35f), cab.accent);
  p.ResetClip();
  p.Stroke(box, 0.035f, kInk);
  Mirrors(p, 0.86f, -1.5f, cab);
  Headlights(p, 0.55f, -2.04f, {0.12f, 0.05f});
  Taillights(p, 0.7f, 2.08f, {0.18f, 0.05f});
}

void Van(Painter& p, const Livery& l) {
  const Shape body = p.Mirrored(
      {{0.58f, -1.6f}, {0.76f, -1.45f}, {0.8f, -0.9f}, {0.8f, 1.55f}, {0.74f, 1.62f}}, 0.12f);
  Shadow(p, body);
  WheelPair(p, 0.74f, -1.0f, {0.22f, 0.48f});
  WheelPair(p, 0.76f, 1.05f, {0.22f, 0.48f});
  Body(p, body, l);
  Glass(p, p.Mirrored({{0.56f, -1.3f}, {0.7f, -0.92f}}, 0.06f));
  const Shape roof = p.RoundRect(-0.7f, -0.9f, 1.4f, 2.42f, 0.1f);
  // The shading range repeats the roof's own ends: -0.9 and -0.9 + 2.42 = 1.52.
  p.Fill(roof, BodyPaint(l, 0.75f, -0.9f, 1.52f));
  p.ClipTo(roof);
  p.Fill(p.Rect(-0.7f, 0.1f, 1.4f, 0.22f), l.accent.WithAlpha(0.85f));
  p.ResetClip();
  for (float y : {-0.4f, 0.7f}) {
    p.Fill(p.RoundRect(-0.45f, y, 0.9f, 0.16f, 0.04f), Rgba{0, 0, 0, 60});  // roof ribs
  }
  Mirrors(p, 0.86f, -0.95f, l);
  Headlights(p, 0.55f, -1.54f, {0.12f, 0.05f});
  Taillights(p, 0.66f, 1.57f, {0.12f, 0.08f});
}

void ArmouredPickup(Painter& p, const Livery& l) {
  // Paints the complete pickup, shadow included, then adds armour on top. Anything meant to lie
  // beneath the pickup's parts cannot be added here.
  GunPickup(p, l);
  const Rgba plate = l.camo ? Rgba::Hex(0x2a3322) : l.base.Darker(0.35f);
  for (float side : {-1.0f, 1.0f}) {  // bolted side plates
    // Centred on 0.77, the body's edge, and 0.12 wide, so each plate covers the outline and part
    // of the wheels. The loop below sets seven bolts, from -1.05 to 1.05.
    p.Fill(p.RoundRect(side * 0.77f - 0.06f, -1.2f, 0.12f, 2.4f, 0.04f), plate);
    for (float y = -1.05f; y < 1.2f; y += 0.35f) {
      p.Fill(p.Circle(side * 0.77f, y, 0.025f), Rgba::Hex(0xaab0b8));
    }
  }
}

// The position is the kind less one, shared with the heights and the liveries below: a new kind
// needs an entry in each of the three. An entry left out here would be a null pointer.
void (*const kTraffic[CarArt::kTrafficCount])(Painter&, const Livery&) = {Sedan, BoxTruck, Van,
                                                                          ArmouredPickup};
constexpr float kTrafficHeight[CarArt::kTrafficCount] = {3.6f, 4.9f, 3.9f, 3.9f};

// Each kind's paints, the first the one it has always worn: everyday colours for the sedan and
// the van, fleet colours for the truck, field colours for the armoured pickup.
const Livery kTrafficLiveries[CarArt::kTrafficCount][CarArt::kTrafficPaintCount] = {
    {{Rgba::Hex(0xd4d9e0), Rgba::Hex(0x8a93a0)},
     {Rgba::Hex(0xb8202c), Rgba::Hex(0xf2ece4)},
     {Rgba::Hex(0x27457e), Rgba::Hex(0xd4d9e0)},
     {Rgba::Hex(0xf2be1e), Rgba::Hex(0x1d1d22)},
     {Rgba::Hex(0x2e7048), Rgba::Hex(0xe8e2d0)}},
    {{Rgba::Hex(0x2f6fb8), Rgba::Hex(0xf0a020)},
     {Rgba::Hex(0xc0322a), Rgba::Hex(0x2f6fb8)},
     {Rgba::Hex(0x2f8a4c), Rgba::Hex(0xf2d23a)},
     {Rgba::Hex(0xe6e6e2), Rgba::Hex(0xd02a2a)},
     {Rgba::Hex(0xe8781a), Rgba::Hex(0x1f2f5a)}},
    {{Rgba::Hex(0x1fa28f), Rgba::Hex(0xffffff)},
     {Rgba::Hex(0xeceae4), Rgba::Hex(0xd8202e)},
     {Rgba::Hex(0x7a1f2e), Rgba::Hex(0xe8b23a)},
     {Rgba::Hex(0x3a8fd8), Rgba::Hex(0xffffff)},
     {Rgba::Hex(0x3a3d44), Rgba::Hex(0xff8a1a)}},
    {{Rgba::Hex(0x5d6339), Rgba::Hex(0xd6a21e)},
     {Rgba::Hex(0xb09464), Rgba::Hex(0x5a3c1c)},
     {Rgba::Hex(0x686d74), Rgba::Hex(0xe0b020)},
     {Rgba::Hex(0x2a2c30), Rgba::Hex(0xd83030)},
     {Rgba::Hex(0x34452a), Rgba::Hex(0xd6a21e), true}},
};

// [SECTION] bosses

void Tracks(Painter& p, float x, float top, float length, float width) {
  // Here x is the centre of each track. The links are square-ended rects repeated every 0.16 from
  // the top, and the clip trims them to the rounded track.
  for (float side : {-1.0f, 1.0f}) {
    const Shape track = p.RoundRect(side * x - width / 2, top, width, length, width * 0.3f);
    p.Fill(track, Rgba::Hex(0x17181b));
    p.ClipTo(track);
    for (float y = top; y < top + length; y += 0.16f) {
      p.Fill(p.Rect(side * x - width / 2, y, width, 0.07f), Rgba::Hex(0x3a3c42));
    }
    p.ResetClip();
    p.Stroke(track, 0.03f, kInk);
  }
}

void Turret(Painter& p, vec2 c, float r, Rgba color, int barrels) {
  for (int i = 0; i < barrels; ++i) {
    // One barrel sits in the middle; of two, the first goes left and the second right. A third
    // would land on the second. The spacing of 0.14 is fixed and does not grow with the radius.
    const float x = c.x + (barrels == 1 ? 0 : (i ? 0.14f : -0.14f));
    // Points down the picture. The barrels come before the dome, which covers their rear ends;
    // TurretReach repeats the start at 0.5 and the length of 1.9, so change them together.
    Gun(p, {x, c.y + r * 0.5f}, r * 1.9f, r * 0.19f, 1);
  }
  // A star whose inner radius is 92 percent of the outer is nearly round, and rounding its corners
  // leaves a faceted dome.
  const Shape dome = p.RoundPolygon(p.Star(c.x, c.y, r, r * 0.92f, 8).front(), r * 0.25f);
  p.DropShadow(dome, {0.1f, 0.15f}, 0.1f, kShadow);
  p.Fill(dome, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.5f, color.Lighter(0.3f),
                             color.Darker(0.45f)));
  p.Stroke(dome, 0.035f, kInk);
  const Shape hatch = p.Circle(c.x - r * 0.3f, c.y - r * 0.25f, r * 0.28f);
  p.Fill(hatch, color.Darker(0.3f));
  p.Stroke(hatch, 0.025f, kInk);
}

constexpr Rgba kTank1Green = Rgba::Hex(0x55683a);
constexpr Rgba kTank2Sand = Rgba::Hex(0xb09464);

// The turrets of the tanks and the van, which turn on their own above the hull.
struct TurretLook {
  // Where the turret turns, in the hull picture's units from its middle, y down. It must agree
  // with the ring painted on the hull: 0.2 in Tank, 1.1 in BossVan.
  vec2 pivot;  // on the hull picture
  float radius;
  Rgba color;
  int barrels;
};
// Kinds 1 to 3 have turrets; kind 4, the helicopter, has no entry in the table.
constexpr int kTurretCount = 3;
const TurretLook kTurrets[kTurretCount] = {{{0, 0.2f}, 0.85f, kTank1Green.Lighter(0.08f), 1},
                                           {{0, 0.2f}, 0.85f, kTank2Sand.Lighter(0.08f), 2},
                                           {{0, 1.1f}, 0.55f, Rgba::Hex(0x4a4d56), 2}};

// From the pivot to the muzzle: the barrels start half a radius out and are 1.9 radii long.
constexpr float TurretReach(float radius) { return radius * 2.4f; }

// Expects a kind from 1 to 3 and does not check it; the callers clamp or test first.
void DrawTurret(Painter& p, int kind, vec2 at) {
  const TurretLook& look = kTurrets[kind - 1];
  Turret(p, at, look.radius, look.color, look.barrels);
}

void Tank(Painter& p, Rgba color) {
  const Shape hull = p.RoundRect(-1.1f, -2.0f, 2.2f, 4.0f, 0.2f);
  // The rect stands in for the tracks, whose outer edges lie at 1.2 + 0.25 = 1.45. Hull and tracks
  // together cast a single shadow.
  Shadow(p, Painter::Union(hull, p.Rect(-1.45f, -2.1f, 2.9f, 4.2f)));
  Tracks(p, 1.2f, -2.15f, 4.3f, 0.5f);
  // Body reads the base colour and the camo flag, so the accent is just filler here.
  const Livery l{color, color};
  Body(p, hull, l);
  p.Fill(p.RoundRect(-0.8f, -1.8f, 1.6f, 0.5f, 0.1f), color.Darker(0.25f));
  for (float x : {-0.5f, 0.0f, 0.5f})
    p.Fill(p.Rect(x - 0.12f, 1.55f, 0.24f, 0.3f), Rgba::Hex(0x202226));
  // The turret's ring; the turret itself turns on its own.
  p.Fill(p.Circle(0, 0.2f, 0.78f), color.Darker(0.4f));
}

void BossVan(Painter& p) {
  const Livery l{Rgba::Hex(0x2a2c34), Rgba::Hex(0xe0242e)};
  const Shape body =
      p.Mirrored({{0.9f, -2.2f}, {1.1f, -2.0f}, {1.15f, 2.1f}, {1.05f, 2.2f}}, 0.16f);
  Shadow(p, body);
  WheelPair(p, 1.05f, -1.3f, {0.32f, 0.7f});
  WheelPair(p, 1.08f, 1.3f, {0.32f, 0.7f});
  Body(p, body, l);
  p.Fill(p.RoundRect(-0.95f, -2.3f, 1.9f, 0.22f, 0.06f), Rgba::Hex(0x7a828c));  // ram plate
  Glass(p, p.Mirrored({{0.8f, -1.85f}, {0.98f, -1.4f}}, 0.06f));
  const Shape roof = p.RoundRect(-0.98f, -1.4f, 1.96f, 3.5f, 0.12f);
  // Ends at -1.4 + 3.5 = 2.1, as the roof does.
  p.Fill(roof, BodyPaint(l, 1.0f, -1.4f, 2.1f));
  p.ClipTo(roof);
  for (float side : {-1.0f, 1.0f}) {
    // Each stripe narrows from 0.35 at the front to 0.15 at the back and overshoots the roof's end
    // by 0.1 for the clip to cut.
    p.Fill(p.Polygon({{side * 0.2f, -1.4f},
                      {side * 0.55f, -1.4f},
                      {side * 0.2f, 2.2f},
                      {side * 0.05f, 2.2f}}),
           l.accent);
  }
  p.ResetClip();
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Circle(side * 0.6f, -0.6f, 0.26f), Rgba::Hex(0x3a3d46));
    // These two are fixed to the hull and point at the van's tail, from -0.5 to 0.9. The gun that
    // turns is the turret at 1.1.
    Gun(p, {side * 0.6f, -0.5f}, 1.4f, 0.13f, 1);
  }
  p.Fill(p.Circle(0, 1.1f, 0.5f), Rgba::Hex(0x1c1d22));  // turret ring
  Headlights(p, 0.75f, -2.1f, {0.15f, 0.06f});
  Taillights(p, 0.9f, 2.16f, {0.2f, 0.06f});
}

void Helicopter(Painter& p) {
  const Rgba olive = Rgba::Hex(0x4a5a44);
  const Livery l{olive, olive};
  // Nose faces down, at the player.
  const Shape boom = p.RoundRect(-0.14f, -2.4f, 0.28f, 2.4f, 0.1f);
  const Shape fuselage =
      p.Mirrored({{0.15f, -0.9f}, {0.5f, -0.5f}, {0.55f, 0.8f}, {0.3f, 1.5f}, {0.1f, 1.65f}}, 0.2f);
  const Shape wings = p.RoundRect(-1.3f, 0.1f, 2.6f, 0.36f, 0.1f);
  const Shape all = Painter::Union(Painter::Union(boom, fuselage), wings);
  // Thrown much farther than a car's shadow, 0.35 and 0.55 against 0.08 and 0.14, which makes the
  // helicopter look airborne. The three main shapes are joined first so that it has no dark
  // overlaps.
  p.DropShadow(all, {0.35f, 0.55f}, 0.2f, Rgba{0, 0, 0, 90});
  // Boom and wings are finished before the fuselage, which then hides where they meet it: the boom
  // runs on to 0, well inside a fuselage that begins at -0.9.
  p.Fill(boom, BodyPaint(l, 0.14f, -2.4f, 0));
  p.Stroke(boom, 0.03f, kInk);
  p.Fill(p.RoundRect(-0.55f, -2.45f, 1.1f, 0.16f, 0.06f), olive.Darker(0.3f));  // tail plane
  const vec2 tail(0.24f, -2.2f);
  p.Fill(p.Circle(tail.x, tail.y, 0.32f), Rgba{220, 230, 240, 70});
  p.Fill(p.Line(tail - vec2(0, 0.3f), tail + vec2(0, 0.3f), 0.06f), Rgba{30, 30, 30, 160});
  p.Fill(wings, BodyPaint(l, 1.3f, 0.1f, 0.46f));
  p.Stroke(wings, 0.03f, kInk);
  for (float side : {-1.0f, 1.0f}) {
    const Shape pod = p.RoundRect(side * 1.05f - 0.14f, -0.05f, 0.28f, 0.8f, 0.12f);
    p.Fill(pod, Rgba::Hex(0x2a2d33));
    // Two red tips in the lower end of each pod, the end facing the way the nose does.
    for (float dx : {-0.06f, 0.06f})
      p.Fill(p.Circle(side * 1.05f + dx, 0.66f, 0.045f), Rgba::Hex(0xe0242e));
    p.Stroke(pod, 0.02f, kInk);
  }
  Body(p, fuselage, l);
  Glass(p, p.Mirrored({{0.12f, 0.7f}, {0.36f, 0.9f}, {0.28f, 1.35f}, {0.08f, 1.48f}}, 0.1f));
  Gun(p, {0, 1.5f}, 0.5f, 0.1f, 1);
  // A blurred disc and faint blades read as a spinning rotor.
  p.Fill(p.Circle(0, 0, 1.9f),
         Paint::Radial({0, 0}, 1.9f, Rgba{230, 235, 240, 30}, Rgba{230, 235, 240, 75}));
  p.Stroke(p.Circle(0, 0, 1.9f), 0.02f, Rgba{255, 255, 255, 60});
  for (int k = 0; k < 4; ++k) {
    // Four blades a quarter turn apart, starting at 0.4 radians so that none lines up with the
    // boom. At 1.85 they stay within the disc of 1.9.
    const float a = 0.4f + k * std::numbers::pi_v<float> / 2;
    p.Fill(p.Line({0, 0}, vec2(std::cos(a), std::sin(a)) * 1.85f, 0.12f), Rgba{25, 28, 32, 110});
  }
  // The hub is last, covering the point where the blades cross.
  p.Fill(p.Circle(0, 0, 0.18f),
         Paint::Radial({-0.05f, -0.05f}, 0.2f, Rgba::Hex(0xa0a8b2), Rgba::Hex(0x30343a)));
}

// The car number less one is the position here, so reordering the list changes which car a number
// means. It needs one entry for each of kCarCount, since a missing one would be null and still be
// called.
void (*const kPlayerCars[CarArt::kCarCount])(Painter&, const Livery&) = {
    MuscleCar, SportsCoupe, GunPickup, ArmouredSuv, Buggy, RallyCar, HotRod, HoverRacer};

}  // namespace

// Makes a picture of its own for the car; DrawPlayerCar does the painting and can serve any
// painter, with the car centred on the origin.
Bitmap CarArt::PlayerCar(int car, int paint) {
  return Painter::Picture(kPlayerWidth, kPlayerLength, kPpu,
                          [&](Painter& p) { DrawPlayerCar(p, car, paint); });
}

void CarArt::DrawPlayerCar(Painter& p, int car, int paint) {
  // Out-of-range numbers go to the nearest valid one: car 0 draws the first, a number too high the
  // last.
  const int index = std::clamp(car, 1, kCarCount) - 1;
  kPlayerCars[index](p, PlayerLivery(std::clamp(paint, 1, kPaintCount)));
}

Bitmap CarArt::Traffic(int kind, int paint) {
  const int index = std::clamp(kind, 1, kTrafficCount) - 1;
  // Both numbers count from 1 and are clamped: kind 2 with paint 0 is the truck in its first
  // paint, blue with an amber band.
  const Livery& livery = kTrafficLiveries[index][std::clamp(paint, 1, kTrafficPaintCount) - 1];
  // The width of 2 suits every kind so far; the widest, the truck, reaches 0.86 + 0.07 = 0.93 at
  // its mirrors.
  return Painter::Picture(2.0f, kTrafficHeight[index], kPpu,
                          [&](Painter& p) { kTraffic[index](p, livery); });
}

Bitmap CarArt::Boss(int kind, bool withTurret) {
  kind = std::clamp(kind, 1, kBossCount);
  auto hull = [kind](Painter& p) {
    switch (kind) {
      case 1:
        return Tank(p, kTank1Green);
      case 2:
        return Tank(p, kTank2Sand);
      case 3:
        return BossVan(p);
      default:
        return Helicopter(p);
    }
  };
  // Sized to the widest and longest part with some margin. The helicopter's rotor is 3.8 across in
  // 4.0, and a tank with its tracks 2.9 in 3.3. The turrets fit as well: the tank's muzzle ends at
  // 0.2 + 2.04 = 2.24 and the van's at 1.1 + 1.32 = 2.42, both short of 2.5.
  const vec2 size = kind == 4 ? vec2(4.0f, 5.2f) : vec2(kind == 3 ? 3.0f : 3.3f, 5.0f);
  return Painter::Picture(size.x, size.y, kPpu, [&](Painter& p) {
    hull(p);
    // Without the turret, the hull is ready to have the BossTurret picture laid over it at
    // BossTurretPivot. The test on kind keeps the helicopter from reading past the table.
    if (withTurret && kind <= kTurretCount) DrawTurret(p, kind, kTurrets[kind - 1].pivot);
  });
}

Bitmap CarArt::BossTurret(int kind) {
  // Clamped to the kinds with turrets, so kind 4 yields the van's turret, not an empty picture.
  kind = std::clamp(kind, 1, kTurretCount);
  const float r = kTurrets[kind - 1].radius;
  // As far above the pivot as below it, so that it turns about its centre.
  const float side = 2 * TurretReach(r) + 0.2f;
  return Painter::Picture(2 * r + 0.3f, side, kPpu, [kind](Painter& p) {
    DrawTurret(p, kind, {0, 0});
  });
}

glm::vec2 CarArt::BossTurretPivot(int kind) {
  const vec2 pivot = kTurrets[std::clamp(kind, 1, kTurretCount) - 1].pivot;
  // The tanks' pivot at 0.2 becomes -0.2, and the van's 1.1 becomes -1.1.
  return {pivot.x, -pivot.y};  // pictures are y down, the world y up
}

float CarArt::BossMuzzleReach(int kind) {
  // In units from the pivot: 2.04 for the tanks and 1.32 for the van. It is a plain distance, so
  // the caller has to apply the turret's direction.
  return TurretReach(kTurrets[std::clamp(kind, 1, kTurretCount) - 1].radius);
}

}  // namespace game
