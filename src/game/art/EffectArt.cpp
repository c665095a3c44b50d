// Paints the effects demonstration's art: lamps, beam and streak textures, flashes, sparks and the
// test range, mostly white so that the effects tint and add them.

#include "game/art/EffectArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/render/Painter.h"

namespace game {

namespace {

using engine::Bitmap;
using engine::Blend;
using engine::Paint;
using engine::Painter;
using engine::Rgba;
using engine::Shape;
using engine::Sprite;
using glm::vec2;
using SpritePtr = std::shared_ptr<Sprite>;

// Supplies the effects demonstration with sprites, each registered once under a text key and
// shared by later requests. The public sprite functions hand Cached a generator that makes the
// pixels in one of two ways: beam, streak, ring and spark are computed pixel by pixel from an
// alpha formula, while the rest are painted in layers. Lamps, the flash and the hue track are
// painted in pixels at scale 1, the range's floor, turret, target and pane in world units.
constexpr float kPpu = EffectArt::kPixelsPerUnit;
constexpr float kPi = 3.14159265f;

// A key that is already known returns its sprite and ignores the other two arguments. Whatever
// changes the picture, such as a size or a bulb, must therefore be part of the key. Sprites stay
// in the map until the program ends.
SpritePtr Cached(const std::string& key, Sprite::Generator generator, float pixelsPerUnit) {
  static std::map<std::string, SpritePtr> sprites;
  SpritePtr& slot = sprites[key];
  if (!slot) slot = Sprite::Make(key, std::move(generator), pixelsPerUnit);
  return slot;
}

// A white texture whose alpha is given for u and v in 0..1.
Bitmap AlphaMap(int w, int h, const std::function<float(float u, float v)>& alpha) {
  Bitmap bitmap(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Sampled at pixel centres, so 8 columns give u from 0.0625 to 0.9375. The clamp lets
      // formulas run past 1 and come out solid, and keeps the 8-bit cast below in range.
      float a = std::clamp(alpha((x + 0.5f) / w, (y + 0.5f) / h), 0.0f, 1.0f);
      bitmap.Set(x, y, Rgba{255, 255, 255, static_cast<uint8_t>(a * 255 + 0.5f)});
    }
  }
  return bitmap;
}

// 1 at d = 0, about 0.37 at d = width and 0.02 at twice that; width must not be 0.
float Bell(float d, float width) { return std::exp(-(d / width) * (d / width)); }

// [SECTION] lamps

Rgba BulbColor(EffectArt::Bulb bulb) {
  return bulb == EffectArt::Bulb::kAmber ? Rgba::Hex(0xffb23c) : Rgba::Hex(0x3fe0ff);
}

// 96 pixels square; the glass is 30 across in the middle.
void DarkLamp(Painter& p, Rgba glass) {
  const Shape socket = p.Circle(0, 0, 22);
  p.DropShadow(socket, {2, 4}, 4, Rgba{0, 0, 0, 170});
  p.Fill(socket, Paint::Linear({0, -22}, {0, 22}, Rgba::Hex(0x3a4052), Rgba::Hex(0x161a24)));
  p.Stroke(socket, 2.5f, Rgba::Hex(0x555d74));
  p.Fill(p.Circle(0, 0, 15), Paint::Radial({-3, -4}, 17, glass.Darker(0.62f), glass.Darker(0.88f)));
  p.Fill(p.Ellipse(-5, -6, 5, 3), Rgba{255, 255, 255, 45});
}

// Holds only light and no socket. Its glass and glint have the same place and size as in DarkLamp,
// so the two pictures line up when laid over each other.
void LitLamp(Painter& p, Rgba glass) {
  p.FillSoft(p.Circle(0, 0, 30), Paint::Solid(glass.WithAlpha(0.55f)), 12, Blend::kAdd);
  p.Fill(p.Circle(0, 0, 15),
         Paint::Radial({-2, -3}, {17, 17},
                       {{0, Rgba::Hex(0xffffff)}, {0.45f, glass.Lighter(0.35f)}, {1, glass}}));
  p.FillSoft(p.Circle(0, 0, 7), Paint::Solid(Rgba::Hex(0xffffff, 220)), 3, Blend::kAdd);
  p.Fill(p.Ellipse(-5, -6, 5, 3), Rgba{255, 255, 255, 170});
}

// [SECTION] light: textures, flash, spark

float BeamAlpha(float u, float v) {
  const float d = std::abs(v - 0.5f) * 2;
  // Bands of energy run along the beam; the texture repeats, so they are whole waves.
  const float bands = 0.78f + 0.22f * std::sin(2 * kPi * 3 * u) * std::sin(2 * kPi * u + 1.3f);
  // Core plus glow is at least 1.3 on the centre line and clamps to solid, so the bands, which run
  // from 0.56 to 1, show only in the glow beside it.
  return Bell(d, 0.2f) + 0.55f * Bell(d, 0.6f) * bands;
}

// Brightest towards its tip, which is rounded off.
float StreakAlpha(float u, float v) {
  const float d = std::abs(v - 0.5f) * 2;
  const float tip = std::clamp((1 - u) / 0.15f, 0.0f, 1.0f);
  return (Bell(d, 0.05f) + 0.25f * Bell(d, 0.18f)) * std::pow(u, 0.6f) * tip;
}

// Clear at both edges, with a slow rise and a steep outer fall. The peak is at v = 0.8, where
// 0.8^4 * 0.2 = 0.082, and 12.2 scales that to just under 1.
float RingAlpha(float /*u*/, float v) { return 12.2f * std::pow(v, 4.0f) * (1 - v); }

void FlashArt(Painter& p) {
  p.FillSoft(p.Circle(0, 0, 30), Paint::Solid(Rgba::Hex(0xffffff, 110)), 16, Blend::kAdd);
  const Paint fade = Paint::Radial({0, 0}, 62, Rgba::Hex(0xffffff), Rgba::Hex(0xffffff, 0));
  p.Fill(p.Star(0, 0, 62, 6, 4), fade, Blend::kAdd);
  p.Fill(p.Star(0, 0, 40, 5, 4, kPi / 4), fade, Blend::kAdd);
  p.FillSoft(p.Circle(0, 0, 11), Paint::Solid(Rgba::Hex(0xffffff)), 4, Blend::kAdd);
}

// [SECTION] the range

Rgba FloorAt(vec2 p) {
  const float n = Painter::Fractal(11, p.x * 0.6f + 7, p.y * 0.6f + 3);
  // An oval distance from a point 1.5 above the middle. Darkening starts at 0.35 and is complete
  // at 1.35, which the bottom corners, at about 1.36, just reach.
  const float fromCentre = glm::length(vec2(p.x / 6.5f, (p.y + 1.5f) / 11.0f));
  const Rgba base = Rgba::Mix(Rgba::Hex(0x111a30), Rgba::Hex(0x0b1222), n);
  return Rgba::Mix(base, Rgba::Hex(0x05070d), std::clamp(fromCentre - 0.35f, 0.0f, 1.0f));
}

void FloorArt(Painter& p) {
  const float halfW = EffectArt::kFloorWidth / 2, halfH = EffectArt::kFloorHeight / 2;
  p.FillAll(Paint::Pattern(FloorAt, 4));
  // A faint grid a unit wide, stronger every fourth line, as on a test range.
  for (int i = -6; i <= 6; ++i) {
    // In C++ -4 % 4 is 0, so the strong lines fall at -4, 0 and 4. Lines -6 and 6 lie outside the
    // floor's half width of 5.625.
    const Rgba ink = Rgba::Hex(0x2a3a66, i % 4 == 0 ? 110 : 45);
    p.Fill(p.Rect(i - 0.01f, -halfH, 0.02f, 2 * halfH), ink);
  }
  for (int j = -10; j <= 10; ++j) {
    const Rgba ink = Rgba::Hex(0x2a3a66, j % 4 == 0 ? 110 : 45);
    p.Fill(p.Rect(-halfW, j - 0.01f, 2 * halfW, 0.02f), ink);
  }
  // The firing point: a lit pad under the turret (y down here).
  p.FillSoft(p.Circle(0, 3.4f, 1.6f), Paint::Solid(Rgba::Hex(0x1d3b7a, 120)), 0.8f, Blend::kAdd);
  p.Stroke(p.Circle(0, 3.4f, 1.25f), 0.04f, Rgba::Hex(0x3d6bd4, 120));
}

void TurretArt(Painter& p) {
  const Shape base = p.RoundPolygon({{-0.4f, -0.95f},
                                     {0.4f, -0.95f},
                                     {0.95f, -0.4f},
                                     {0.95f, 0.4f},
                                     {0.4f, 0.95f},
                                     {-0.4f, 0.95f},
                                     {-0.95f, 0.4f},
                                     {-0.95f, -0.4f}},
                                    0.12f);
  p.DropShadow(base, {0.08f, 0.14f}, 0.12f, Rgba{0, 0, 0, 180});
  p.Fill(base, Paint::Linear({0, -1}, {0, 1}, Rgba::Hex(0x353c50), Rgba::Hex(0x1a1e2a)));
  p.Stroke(base, 0.04f, Rgba::Hex(0x59627c));
  for (int i = 0; i < 8; ++i) {
    // Starts at 22.5 degrees so that each bolt sits inside a corner of the octagon.
    const float a = kPi / 8 + i * kPi / 4;
    p.Fill(p.Circle(0.8f * std::cos(a), 0.8f * std::sin(a), 0.05f), Rgba::Hex(0x707a96));
  }
  p.FillSoft(p.Outline(p.Circle(0, 0, 0.64f), 0.07f), Paint::Solid(Rgba::Hex(0x39d5ff, 200)), 0.06f,
             Blend::kAdd);
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.RoundRect(side * 0.34f - 0.07f, -0.8f, 0.14f, 0.55f, 0.05f), Rgba::Hex(0x2c3244));
  }
  const Shape barrel = p.RoundRect(-0.16f, -1.42f, 0.32f, 1.2f, 0.08f);
  p.DropShadow(barrel, {0.05f, 0.08f}, 0.06f, Rgba{0, 0, 0, 150});
  p.Fill(barrel, Paint::Linear({-0.16f, 0}, {0.16f, 0}, Rgba::Hex(0x7a84a2), Rgba::Hex(0x3a4158)));
  p.Fill(p.RoundRect(-0.22f, -1.52f, 0.44f, 0.22f, 0.07f), Rgba::Hex(0x252a38));
  p.Fill(p.Circle(0, 0, 0.55f),
         Paint::Radial({-0.15f, -0.2f}, 0.6f, Rgba::Hex(0x6d7899), Rgba::Hex(0x262c3d)));
  p.Stroke(p.Circle(0, 0, 0.55f), 0.03f, Rgba::Hex(0x8b95b5));
  // The glow marks the mouth at kMuzzle, 1.45 from the pivot. A barrel of another length needs
  // that constant changed with it.
  p.FillSoft(p.Circle(0, -EffectArt::kMuzzle, 0.1f), Paint::Solid(Rgba::Hex(0xbff4ff)), 0.05f,
             Blend::kAdd);
}

void Hazard(Painter& p, float x, float y, float w, float h) {
  p.Save();
  p.ClipTo(p.Rect(x, y, w, h));
  p.Fill(p.Rect(x, y, w, h), Rgba::Hex(0x1c1d22));
  for (float s = x - h; s < x + w; s += 0.3f) {
    p.Fill(p.Polygon({{s, y + h}, {s + 0.15f, y + h}, {s + 0.15f + h, y}, {s + h, y}}),
           Rgba::Hex(0xf2b705));
  }
  p.ResetClip();
  p.Restore();
}

void TargetArt(Painter& p, float w, float h) {
  // Leaves 0.06 free on each side of the block: a 2 x 1 target gets one of 1.88 x 0.88. The inset
  // plate needs a target wider than 0.4 and higher than 0.6 to have any area.
  const float x = -w / 2 + 0.06f, y = -h / 2 + 0.06f, iw = w - 0.12f, ih = h - 0.12f;
  const Shape block = p.RoundRect(x, y, iw, ih, 0.1f);
  p.DropShadow(block, {0.08f, 0.12f}, 0.08f, Rgba{0, 0, 0, 190});
  p.Fill(block, Paint::Linear({0, y}, {0, y + ih}, Rgba::Hex(0x4a5269), Rgba::Hex(0x262b39)));
  p.Fill(p.RoundRect(x + 0.14f, y + 0.24f, iw - 0.28f, ih - 0.48f, 0.06f), Rgba::Hex(0x2d3345));
  Hazard(p, x + 0.1f, y + 0.06f, iw - 0.2f, 0.12f);
  Hazard(p, x + 0.1f, y + ih - 0.18f, iw - 0.2f, 0.12f);
  for (float cx : {x + 0.1f, x + iw - 0.1f}) {
    for (float cy : {y + 0.32f, y + ih - 0.32f})
      p.Fill(p.Circle(cx, cy, 0.04f), Rgba::Hex(0x8a93ad));
  }
  p.Stroke(block, 0.03f, Rgba::Hex(0x6b7490));
}

void PaneArt(Painter& p, float w, float h) {
  const Shape pane = p.RoundRect(-w / 2 + 0.04f, -h / 2 + 0.04f, w - 0.08f, h - 0.08f, 0.05f);
  p.Fill(pane, Rgba::Hex(0x6fe7ff, 55));
  p.Stroke(pane, 0.035f, Rgba::Hex(0xc4f7ff, 190));
  p.Save();
  p.ClipTo(pane);
  // Each glare band moves right by h over the height h, a 45 degree slant, and may run past the
  // pane; the clip trims it.
  for (float s : {-0.3f * w, 0.1f * w}) {
    p.Fill(p.Polygon({{s, h / 2}, {s + 0.18f, h / 2}, {s + 0.18f + h, -h / 2}, {s + h, -h / 2}}),
           Rgba::Hex(0xffffff, 60));
  }
  p.ResetClip();
  p.Restore();
}

void HueArt(Painter& p) {
  const Shape track = p.RoundRect(-128, -12, 256, 24, 12);
  // Turns x from -128..128 into 0..1. Calling Hue keeps the track equal to the colour picked.
  p.Fill(track,
         Paint::Pattern([](vec2 at) { return EffectArt::Hue((at.x + 128) / 256).ToRgba(); }));
  p.Stroke(track, 1.5f, Rgba::Hex(0xffffff, 90));
}

}  // namespace

SpritePtr EffectArt::LampLit(Bulb bulb) {
  return Cached(
      "lamp-lit" + std::to_string(int(bulb)),
      [bulb] {
        // The outer lambda copies bulb because the generator can run after LampLit has returned;
        // the inner one is used up within Picture, so a reference will do.
        return Painter::Picture(96, 96, 1, [&](Painter& p) { LitLamp(p, BulbColor(bulb)); });
      },
      kPpu);
}

SpritePtr EffectArt::LampDark(Bulb bulb) {
  return Cached(
      "lamp-dark" + std::to_string(int(bulb)),
      [bulb] {
        return Painter::Picture(96, 96, 1, [&](Painter& p) { DarkLamp(p, BulbColor(bulb)); });
      },
      kPpu);
}

SpritePtr EffectArt::BeamTexture() {
  return Cached(
      "beam", [] { return AlphaMap(128, 32, BeamAlpha); }, kPpu);
}

SpritePtr EffectArt::StreakTexture() {
  return Cached(
      "streak", [] { return AlphaMap(64, 16, StreakAlpha); }, kPpu);
}

SpritePtr EffectArt::RingTexture() {
  return Cached(
      "ring", [] { return AlphaMap(8, 32, RingAlpha); }, kPpu);
}

SpritePtr EffectArt::FlashStar() {
  return Cached(
      "flash", [] { return Painter::Picture(128, 128, 1, FlashArt); }, 128);
}

SpritePtr EffectArt::Spark() {
  return Cached(
      "spark",
      [] {
        // Distance from the middle, doubled to reach 1 at the nearest edge, where under 1% alpha
        // is left, so no square border shows.
        return AlphaMap(32, 32, [](float u, float v) {
          return Bell(glm::length(vec2(u - 0.5f, v - 0.5f)) * 2, 0.45f);
        });
      },
      32);
}

SpritePtr EffectArt::Floor() {
  return Cached(
      "floor",
      [] {
        // Drawn at half size and blown up once: a copy at the screen's own scale is cheapest.
        Bitmap half = Painter::Picture(kFloorWidth, kFloorHeight, kPpu / 2, FloorArt);
        Bitmap full(static_cast<int>(kFloorWidth * kPpu), static_cast<int>(kFloorHeight * kPpu));
        Painter(full).DrawBitmap(half, 0, 0, float(full.width()), float(full.height()));
        return full;
      },
      kPpu);
}

SpritePtr EffectArt::Turret() {
  return Cached(
      "turret", [] { return Painter::Picture(3.2f, 3.2f, kPpu, TurretArt); }, kPpu);
}

// to_string writes six decimals, so 2 by 1 becomes target2.000000x1.000000, and each size gets its
// own lasting sprite.
SpritePtr EffectArt::Target(float width, float height) {
  return Cached(
      "target" + std::to_string(width) + "x" + std::to_string(height),
      [=] {
        return Painter::Picture(width, height, kPpu,
                                [&](Painter& p) { TargetArt(p, width, height); });
      },
      kPpu);
}

SpritePtr EffectArt::Pane(float width, float height) {
  return Cached(
      "pane" + std::to_string(width) + "x" + std::to_string(height),
      [=] {
        return Painter::Picture(width, height, kPpu,
                                [&](Painter& p) { PaneArt(p, width, height); });
      },
      kPpu);
}

engine::Color EffectArt::Hue(float v) {
  constexpr float kTau = 6.28318531f;
  const float a = kTau * v;
  // Each channel keeps the positive half of its cosine, a third of a turn from the others, plus
  // 0.05. v = 0 gives red at 1.05 and the rest at 0.05; 1/3 gives blue and 2/3 green. Whole turns
  // repeat, so 0 and 1 match.
  auto channel = [a](float shift) { return std::max(0.0f, std::cos(a + shift)) + 0.05f; };
  return {channel(0.0f), channel(kTau / 3.0f), channel(2.0f * kTau / 3.0f), 1.0f};
}

SpritePtr EffectArt::HueTrack() {
  return Cached(
      "hue", [] { return Painter::Picture(256, 24, 1, HueArt); }, kPpu);
}

}  // namespace game
