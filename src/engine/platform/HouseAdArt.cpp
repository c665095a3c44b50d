#include "engine/platform/HouseAdArt.h"

#include <glm/vec3.hpp>

#include "engine/render/Painter.h"

namespace engine {

namespace {

constexpr float kPixelsPerUnit = 128.0f;  // the icon is 2 x 2 units: 256 px
constexpr Rgba kRing = Rgba::Hex(0xffb21a);

void Sky(Painter& p, const Shape& tile) {
  p.FillVertical(tile, Rgba::Hex(0x141a3f), Rgba::Hex(0x5a2270));
  // Placed by hand, clear of the planet and its ring.
  constexpr glm::vec3 kStars[] = {
      {-0.55f, -0.12f, 0.026f}, {-0.2f, -0.8f, 0.02f},   {0.15f, -0.6f, 0.028f},
      {0.45f, -0.82f, 0.018f},  {0.72f, -0.55f, 0.024f}, {0.34f, -0.46f, 0.016f},
      {-0.82f, 0.06f, 0.018f},  {-0.58f, 0.8f, 0.022f},  {0.5f, 0.74f, 0.02f},
      {0.82f, 0.36f, 0.026f},   {0.18f, 0.86f, 0.016f}};
  for (const glm::vec3& star : kStars) {
    p.Fill(p.Circle(star.x, star.y, star.z), Rgba::Hex(0xffffff, 210));
  }
  // A comet going the other way.
  p.Fill(p.Line({-0.82f, -0.72f}, {-0.42f, -0.42f}, 0.05f), Rgba::Hex(0xffe7b0, 120), Blend::kAdd);
  p.Fill(p.Circle(-0.42f, -0.42f, 0.05f), Rgba::Hex(0xfff4d8));
}

void Planet(Painter& p) {
  Shape ball = p.Circle(0.0f, 0.0f, 0.46f);
  p.Fill(ball,
         Paint::Linear({-0.4f, -0.4f}, {0.4f, 0.4f}, Rgba::Hex(0x63e6ff), Rgba::Hex(0x2a4fd0)));
  p.Fill(p.Ellipse(-0.16f, -0.2f, 0.16f, 0.09f), Rgba::Hex(0xffffff, 70));
}

Bitmap DrawIcon() {
  return Painter::Picture(2.0f, 2.0f, kPixelsPerUnit, [](Painter& p) {
    Shape tile = p.RoundRect(-1.0f, -1.0f, 2.0f, 2.0f, 0.42f);
    p.ClipTo(tile);
    Sky(p, tile);
    p.Save();
    p.Translate(0.06f, 0.12f);
    p.Rotate(-0.35f);
    // Planet, ring over it, then the planet's upper half again so the ring passes behind it.
    Planet(p);
    p.Stroke(p.Ellipse(0.0f, 0.0f, 0.86f, 0.24f), 0.08f, kRing);
    p.ClipTo(p.Rect(-1.5f, -1.5f, 3.0f, 1.5f));
    Planet(p);
    p.Restore();
    p.ResetClip();
    p.Stroke(tile, 0.03f, Rgba::Hex(0xffffff, 60));
  });
}

}  // namespace

std::shared_ptr<Sprite> HouseAdArt::Icon() {
  static const std::shared_ptr<Sprite> icon = Sprite::Make("HouseAdIcon", DrawIcon);
  return icon;
}

}  // namespace engine
