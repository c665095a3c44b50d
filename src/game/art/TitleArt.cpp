// Paints the menu's backdrop in layers (ground, road, lamp pools, light trails, the hero car) with
// soft fills, so that it looks like a long-exposure night photograph at any window size.

#include "game/art/TitleArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "game/art/CarArt.h"

namespace game {

namespace {

using engine::Bitmap;
using engine::Blend;
using engine::Paint;
using engine::Painter;
using engine::Rgba;
using engine::Shape;
using glm::vec2;

// The scene is laid out in road units, a little closer than in play.
constexpr float kPpu = 120;
// 1080 / 120 / 2 = 4.5 units. kPpu is a float, so nothing is lost to integer division.
constexpr float kHalfW = TitleArt::kWidth / kPpu / 2;
// 1920 / 120 / 2 = 8 units. The origin is the picture's centre and y grows downwards, so the top
// edge is at -8.
constexpr float kHalfH = TitleArt::kHeight / kPpu / 2;
constexpr float kRoadEdge = 3.9f;
// With the edges at 3.9 either side, these make three lanes, each 2.6 units wide.
constexpr float kDividers[2] = {-1.3f, 1.3f};
constexpr vec2 kHero{0, 1.2f};

// Eases from 0 at edge0 to 1 at edge1, flat at both ends: a quarter of the way gives 0.0625 x 2.5,
// about 0.16. The edges must differ, or it divides by zero.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Colour of the ground at a point in road units. The same noise value shades road and verge, and
// the blend between them spans 0.15 units beyond the road's edge.
Rgba GroundAt(vec2 p) {
  const float ax = std::abs(p.x);
  // The offset of 30 keeps the noise coordinates positive over the whole picture: x runs from 21
  // to 39 and y from 14 to 46.
  const float n = Painter::Fractal(5, p.x * 2 + 30, p.y * 2 + 30);
  const Rgba road = Rgba::Mix(Rgba::Hex(0x16182a), Rgba::Hex(0x23253a), n);
  const Rgba verge = Rgba::Mix(Rgba::Hex(0x0d1120), Rgba::Hex(0x151b2e), n);
  return Rgba::Mix(road, verge, Smooth(kRoadEdge, kRoadEdge + 0.15f, ax));
}

void Road(Painter& p) {
  // Covers the whole bitmap, so it has to come before every other layer.
  p.FillAll(Paint::Pattern(GroundAt, 4));
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * kRoadEdge;
    p.Fill(p.Rect(x - 0.05f, -kHalfH, 0.1f, 2 * kHalfH), Rgba::Hex(0xf0f0ff, 170));
    // The same line again, blurred and added as light, gives the painted edge its glow.
    p.FillSoft(p.Rect(x - 0.05f, -kHalfH, 0.1f, 2 * kHalfH), Paint::Solid(Rgba::Hex(0x6a7cff, 70)),
               0.15f, Blend::kAdd);
  }
  for (float x : kDividers) {
    // Dashes of 1.2 every 2.4 units leave gaps as long as the dashes. Starting half a unit above
    // the top lets the first one run in from outside.
    for (float y = -kHalfH - 0.5f; y < kHalfH; y += 2.4f) {
      p.Fill(p.RoundRect(x - 0.06f, y, 0.12f, 1.2f, 0.04f), Rgba::Hex(0xe8e8f4, 150));
    }
  }
}

// Street lamps overhead leave warm pools on both sides.
void LampPools(Painter& p) {
  // Gives rows at -3.5, 1.1 and 5.7. The right side is shifted down by 2.1, so the lamps alternate
  // instead of facing each other.
  for (float y = -kHalfH + 4.5f; y < kHalfH - 2; y += 4.6f) {
    for (float side : {-1.0f, 1.0f}) {
      const vec2 c(side * (kRoadEdge + 0.6f), y + (side > 0 ? 2.1f : 0));
      // The gradient reaches zero alpha at the ellipse's own radii, so the pool has no visible
      // rim.
      p.Fill(p.Ellipse(c.x, c.y, 2.0f, 1.8f),
             Paint::Radial(c, {2.0f, 1.8f},
                           {{0, Rgba::Hex(0xffb35a, 130)},
                            {0.5f, Rgba::Hex(0xff8a3a, 45)},
                            {1, Rgba::Hex(0xff8a3a, 0)}}),
             Blend::kAdd);
      const Shape lamp = p.RoundRect(c.x - 0.12f, c.y - 0.3f, 0.24f, 0.6f, 0.1f);
      p.DropShadow(lamp, {0.2f, 0.3f}, 0.1f, Rgba{0, 0, 0, 150});
      p.Fill(p.Line({side * (kHalfW + 0.2f), c.y}, {c.x, c.y}, 0.1f), Rgba::Hex(0x2a2e3e));
      p.Fill(lamp, Rgba::Hex(0x3a3f52));
      p.Fill(p.RoundRect(c.x - 0.08f, c.y - 0.24f, 0.16f, 0.48f, 0.07f), Rgba::Hex(0xffe2a8));
    }
  }
}

// Long-exposure trails of cars that already passed.
void LightTrails(Painter& p) {
  struct Trail {
    float x;
    float top;
    float bottom;
    Rgba color;
  };
  // Trails come in pairs, like a car's two lamps. All start a unit above the picture; the red pair
  // crosses it entirely, while the amber pair stops at -4.5, well ahead of the hero car.
  const Trail trails[] = {
      {-2.55f, -kHalfH - 1, kHalfH + 1, Rgba::Hex(0xff2d55)},
      {-2.2f, -kHalfH - 1, kHalfH + 1, Rgba::Hex(0xff2d55)},
      {2.25f, -kHalfH - 1, 2.5f, Rgba::Hex(0x35d6ff)},
      {2.6f, -kHalfH - 1, 2.5f, Rgba::Hex(0x35d6ff)},
      {-0.45f, -kHalfH - 1, -4.5f, Rgba::Hex(0xffb020)},
      {0.45f, -kHalfH - 1, -4.5f, Rgba::Hex(0xffb020)},
  };
  for (const Trail& t : trails) {
    const Shape core = p.RoundRect(t.x - 0.035f, t.top, 0.07f, t.bottom - t.top, 0.035f);
    const Paint fade = Paint::Linear(
        {0, t.top}, {0, t.bottom},
        {{0, t.color.WithAlpha(0)}, {0.5f, t.color.WithAlpha(0.9f)}, {1, t.color.WithAlpha(0.2f)}});
    // A wide blurred halo first, then the thin core with the same fade. Both add light, so the
    // middle of the trail is brightest.
    p.FillSoft(p.RoundRect(t.x - 0.12f, t.top, 0.24f, t.bottom - t.top, 0.1f), fade, 0.18f,
               Blend::kAdd);
    p.Fill(core, fade, Blend::kAdd);
  }
  for (int i = 0; i < 26; ++i) {  // speed streaks
    // Hash values stand in for random numbers, so every drawing gives the same streaks. The first
    // argument differs for x, y and length to keep them unrelated.
    const float x = (Painter::Hash(9, i) * 2 - 1) * (kHalfW - 0.3f);
    const float y = (Painter::Hash(10, i) * 2 - 1) * kHalfH;
    const float len = 0.8f + Painter::Hash(11, i) * 2.2f;
    p.Fill(p.RoundRect(x, y, 0.025f, len, 0.012f),
           Paint::Linear({0, y}, {0, y + len}, Rgba{255, 255, 255, 0}, Rgba{255, 255, 255, 70}),
           Blend::kAdd);
  }
}

// Used by both DrawHeroCar() and HeroCar(), so the lights, the drawn car and the rectangle given
// to the menu grow together.
constexpr float kHeroScale = 1.45f;  // the hero is drawn larger than in play

void DrawHeroCar(Painter& p) {
  constexpr float kScale = kHeroScale;
  // Neon underglow and headlight beams first, so the car sits on its own light.
  p.Fill(p.Ellipse(kHero.x, kHero.y, 2.3f, 3.0f),
         Paint::Radial(kHero, {2.3f, 3.0f},
                       {{0, Rgba::Hex(0xff3a6e, 170)},
                        {0.5f, Rgba::Hex(0xb02aff, 70)},
                        {1, Rgba::Hex(0x6a2aff, 0)}}),
         Blend::kAdd);
  for (float side : {-1.0f, 1.0f}) {
    // The offsets are in the car's unscaled units, so they are multiplied by kScale: the lamps
    // land at x = 0.725 either side and y = 1.2 - 2.06 = -0.86.
    const vec2 lamp(kHero.x + side * 0.5f * kScale, kHero.y - 1.42f * kScale);
    const float reach = 6.0f;
    // Widens from 0.2 to 1.5 units over its reach and leans half a unit outwards, so the two beams
    // spread apart.
    const Shape beam = p.Polygon({{lamp.x - 0.1f, lamp.y},
                                  {lamp.x + 0.1f, lamp.y},
                                  {lamp.x + side * 0.5f + 0.75f, lamp.y - reach},
                                  {lamp.x + side * 0.5f - 0.75f, lamp.y - reach}});
    p.FillSoft(beam,
               Paint::Linear(lamp, {lamp.x, lamp.y - reach}, Rgba::Hex(0xfff0c0, 150),
                             Rgba::Hex(0xffe0a0, 0)),
               0.2f, Blend::kAdd);
  }
  const Bitmap car = CarArt::PlayerCar(1, 1);
  const SDL_FRect at = TitleArt::HeroCar();
  // HeroCar() answers in pixels from the top left corner, while the painter works in units from
  // the centre, hence the shift by half the picture and the division by kPpu.
  p.DrawBitmap(car, (at.x - TitleArt::kWidth / 2.0f) / kPpu,
               (at.y - TitleArt::kHeight / 2.0f) / kPpu, at.w / kPpu, at.h / kPpu);
}

// Has to follow the other layers, because it darkens what they have painted.
void Framing(Painter& p) {
  // Calm, dark bands where the logo and the buttons go, and a vignette around everything.
  p.Fill(p.Rect(-kHalfW, -kHalfH, 2 * kHalfW, 6.5f),
         Paint::Linear({0, -kHalfH}, {0, -kHalfH + 6.5f}, Rgba::Hex(0x07081a, 235),
                       Rgba::Hex(0x07081a, 0)));
  p.Fill(p.Ellipse(0, -kHalfH + 2.9f, 4.6f, 2.2f),
         Paint::Radial({0, -kHalfH + 2.9f}, {4.6f, 2.2f},
                       {{0, Rgba::Hex(0xff5a2a, 80)},
                        {0.6f, Rgba::Hex(0xc0208a, 30)},
                        {1, Rgba::Hex(0xc0208a, 0)}}),
         Blend::kAdd);
  p.Fill(p.Rect(-kHalfW, kHalfH - 5.2f, 2 * kHalfW, 5.2f),
         Paint::Linear({0, kHalfH - 5.2f}, {0, kHalfH}, Rgba::Hex(0x05060f, 0),
                       Rgba::Hex(0x05060f, 230)));
  // Clear up to 0.6 of its radii, about 3.9 units sideways and 5.5 up and down, then darkening.
  // Only towards the corners does it reach full strength.
  p.FillAll(Paint::Radial({0, 0}, {kHalfW * 1.45f, kHalfH * 1.15f},
                          {{0.6f, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, 170}}}));
}

}  // namespace

// Centres the scaled car on kHero, converted to pixels: the middle lies at x = 540 and y = 960 +
// 1.2 x 120 = 1104.
SDL_FRect TitleArt::HeroCar() {
  const float w = CarArt::kPlayerWidth * kHeroScale * kPpu;
  const float h = CarArt::kPlayerLength * kHeroScale * kPpu;
  return {kWidth / 2.0f + kHero.x * kPpu - w / 2, kHeight / 2.0f + kHero.y * kPpu - h / 2, w, h};
}

Bitmap TitleArt::Background() {
  Bitmap bitmap(kWidth, kHeight);
  // Without pixels there is nothing to paint on, so the empty bitmap goes back for the caller to
  // check.
  if (bitmap.empty()) return bitmap;
  Painter p(bitmap);
  // Moves the origin to the centre in pixels before the scale turns units into pixels; the other
  // way round, the shift would be scaled too.
  p.Translate(kWidth / 2.0f, kHeight / 2.0f);
  p.Scale(kPpu);
  Road(p);
  LampPools(p);
  LightTrails(p);
  DrawHeroCar(p);
  Framing(p);
  // Grain comes last so that it lies evenly over the finished picture.
  p.Grain(0.012f, 4);
  return bitmap;
}

}  // namespace game
