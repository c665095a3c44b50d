/*
 * Draws a square vector icon by handing Painter a callback that paints back to front: road,
 * lights, car, then the tile's outline. The layout is in a 10 unit space, and the scale passed to
 * Picture turns it into the asked number of pixels, so 256 gives 25.6 pixels a unit. Road and
 * Lights rely on the clip Icon sets first, since their shapes run up to or past the tile's edge.
 */
#include "game/art/IconArt.h"

#include "engine/render/Painter.h"
#include "game/art/CarArt.h"

namespace game {

namespace {

using engine::Blend;
using engine::Paint;
using engine::Painter;
using engine::Rgba;
using engine::Shape;

// The icon is laid out on a 10 x 10 grid around its centre, y down.
constexpr float kSide = 10;
constexpr float kTile = 4.6f;  // half the tile's side, leaving a margin for the desktop's shading
constexpr float kRoadEdge = 3.9f;
constexpr float kCarScale = 1.85f;
constexpr float kCarY = 0.35f;

void Road(Painter& p, const Shape& tile) {
  p.FillVertical(tile, Rgba::Hex(0x262a4a), Rgba::Hex(0x0b0f1a));
  for (float side : {-1.0f, 1.0f}) {
    const Shape edge = p.Rect(side * kRoadEdge - 0.08f, -kTile, 0.16f, 2 * kTile);
    p.FillSoft(edge, Paint::Solid(Rgba::Hex(0x6a7cff, 120)), 0.35f, Blend::kAdd);
    p.Fill(edge, Rgba::Hex(0xf0f0ff, 200));
    // Starts above the tile so the first dash is cut by its edge: dashes begin at -5.2, -2.6, 0
    // and 2.6.
    for (float y = -kTile - 0.6f; y < kTile; y += 2.6f) {
      p.Fill(p.RoundRect(side * 2.4f - 0.1f, y, 0.2f, 1.4f, 0.08f), Rgba::Hex(0xe8e8f4, 150));
    }
  }
}

// Headlight beams ahead, tail-light streaks behind and a warm pool under the car.
void Lights(Painter& p) {
  p.Fill(p.Ellipse(0, kCarY, 2.6f, 3.8f),
         Paint::Radial({0, kCarY}, {2.6f, 3.8f},
                       {{0, Rgba::Hex(0xffb21a, 110)}, {1, Rgba::Hex(0xff8a3a, 0)}}),
         Blend::kAdd);
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(p.Polygon({{side * 0.35f, -2.6f},
                      {side * 0.85f, -2.6f},
                      {side * 2.1f, -kTile},
                      {side * 0.1f, -kTile}}),
           Paint::Linear({0, -2.6f}, {0, -kTile}, Rgba::Hex(0xfff0c8, 150), Rgba::Hex(0xfff0c8, 0)),
           Blend::kAdd);
    p.Fill(p.Rect(side * 0.6f - 0.09f, 2.9f, 0.18f, kTile - 2.9f),
           Paint::Linear({0, 2.9f}, {0, kTile}, Rgba::Hex(0xff2d3a, 200), Rgba::Hex(0xff2d3a, 0)),
           Blend::kAdd);
  }
}

}  // namespace

engine::Bitmap IconArt::Icon(int size) {
  return Painter::Picture(kSide, kSide, float(size) / kSide, [](Painter& p) {
    const Shape tile = p.RoundRect(-kTile, -kTile, 2 * kTile, 2 * kTile, 2.0f);
    p.ClipTo(tile);
    Road(p, tile);
    Lights(p);
    // Save and Restore keep the car's shift and scale from reaching the outline, which is drawn in
    // tile coordinates.
    p.Save();
    p.Translate(0, kCarY);
    p.Scale(kCarScale);
    CarArt::DrawPlayerCar(p, 1, 1);
    p.Restore();
    p.ResetClip();
    p.Stroke(tile, 0.14f, Rgba::Hex(0xffb21a, 190));
  });
}

}  // namespace game
