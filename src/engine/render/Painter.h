#pragma once

// Vector drawing for the game's art, made in code at launch: shapes of contours, solid, gradient
// and pattern paints, soft fills for shadows, and the painter that rasterises them onto a bitmap.

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// A closed outline, and a shape made of several. Contours of one shape add up (union); a
// contour wound the other way (see Painter::Hole) cuts a hole.
using Contour = std::vector<glm::vec2>;
using Shape = std::vector<Contour>;

struct GradientStop {
  float t;
  Rgba color;
};

// How a shape is coloured. Gradient points are in the user space of the fill that uses it.
struct Paint {
  enum class Kind { kSolid, kLinear, kRadial, kPattern };

  Kind kind = Kind::kSolid;
  Rgba color;
  glm::vec2 from{0, 0};  // linear start, radial centre
  glm::vec2 to{0, 0};    // linear end, radial radii
  std::vector<GradientStop> stops;
  std::function<Rgba(glm::vec2)> pattern;
  // A smooth pattern may be evaluated only every `patternStep` pixels and interpolated between.
  int patternStep = 1;

  static Paint Solid(Rgba color);
  static Paint Linear(glm::vec2 from, glm::vec2 to, Rgba start, Rgba end);
  static Paint Linear(glm::vec2 from, glm::vec2 to, std::vector<GradientStop> stops);
  static Paint Radial(glm::vec2 centre, float radius, Rgba inner, Rgba outer);
  static Paint Radial(glm::vec2 centre, glm::vec2 radii, std::vector<GradientStop> stops);
  static Paint Pattern(std::function<Rgba(glm::vec2)> colorAt, int step = 1);

  Rgba At(glm::vec2 p) const;
};

enum class Blend {
  kNormal,  // source over
  kAdd,     // light: glows, streaks, sparks
  kErase,   // removes alpha
};

// Anti-aliased vector drawing onto a Bitmap: exact-area scanline coverage, gradients, soft
// (blurred) fills for shadows and glows, an affine transform and a clip shape.
class Painter {
 public:
  explicit Painter(Bitmap& target);

  // A new transparent bitmap of the given size in user units, drawn by `draw` with the origin at
  // its centre, y down and `pixelsPerUnit` scale; edges are bled for filtering afterwards.
  static Bitmap Picture(float widthUnits, float heightUnits, float pixelsPerUnit,
                        const std::function<void(Painter&)>& draw);

  // [SECTION] transform: shapes are built in user space, mapped to pixels when filled
  void Save();
  void Restore();
  void Translate(float x, float y);
  void Scale(float sx, float sy);
  void Scale(float s) { Scale(s, s); }
  void Rotate(float radians);

  // [SECTION] shapes (tessellated finely enough for the current scale)
  Shape Rect(float x, float y, float w, float h) const;
  Shape RoundRect(float x, float y, float w, float h, float radius) const;
  Shape Ellipse(float cx, float cy, float rx, float ry) const;
  Shape Circle(float cx, float cy, float r) const { return Ellipse(cx, cy, r, r); }
  Shape Polygon(const Contour& points) const;
  // Polygon with every corner rounded by up to `radius`.
  Shape RoundPolygon(const Contour& points, float radius) const;
  // A polygon given by its right half (x >= 0, top to bottom), mirrored about x = 0.
  Shape Mirrored(const Contour& rightHalf, float radius = 0) const;
  // Thick polyline with round joins and caps.
  Shape Line(const Contour& points, float width, bool closed = false) const;
  Shape Line(glm::vec2 a, glm::vec2 b, float width) const { return Line(Contour{a, b}, width); }
  Shape Outline(const Shape& shape, float width) const;
  // Irregular round blob (rock, bush, cloud): radius wobbles by `wobble` (0..1).
  Shape Blob(float cx, float cy, float r, float wobble, uint32_t seed, int lobes = 7) const;
  Shape Star(float cx, float cy, float outer, float inner, int points, float angle = 0) const;
  // Every contour of `shape` reversed, so that added to another shape it cuts a hole.
  static Shape Hole(Shape shape);
  static Shape Union(Shape a, const Shape& b);
  static Shape Moved(Shape shape, glm::vec2 by);
  // Smallest and largest corner of the shape's user-space box.
  static std::pair<glm::vec2, glm::vec2> Bounds(const Shape& shape);

  // [SECTION] filling
  void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::kNormal);
  void Fill(const Shape& shape, Rgba color, Blend blend = Blend::kNormal);
  // Top-to-bottom gradient across the shape's own height.
  void FillVertical(const Shape& shape, Rgba top, Rgba bottom);
  // Blurred fill; blur is a Gaussian-like radius in user units.
  void FillSoft(const Shape& shape, const Paint& paint, float blur, Blend blend = Blend::kNormal);
  void DropShadow(const Shape& shape, glm::vec2 offset, float blur, Rgba color);
  void Stroke(const Shape& shape, float width, Rgba color);
  void Clear(Rgba color);
  void FillAll(const Paint& paint, Blend blend = Blend::kNormal);
  // Draws `source` into the user-space rectangle (x, y, w, h), bilinear, through the transform.
  void DrawBitmap(const Bitmap& source, float x, float y, float w, float h, float alpha = 1);
  // Per-pixel brightness noise of +-amount (0..1) on visible pixels; `periodY` > 0 makes the
  // grain repeat every periodY rows, for tiles.
  void Grain(float amount, uint32_t seed, int periodY = 0);

  // [SECTION] clipping: later fills only land inside the clip shape
  void ClipTo(const Shape& shape);  // intersects with the current clip
  void ResetClip();

  // [SECTION] seeded noise, deterministic on every platform
  static float Hash(uint32_t seed, uint32_t i);  // 0..1
  // Smooth value noise in 0..1 with unit lattice cells; period > 0 wraps the lattice.
  static float Noise(uint32_t seed, float x, float y, int periodX = 0, int periodY = 0);
  // Three octaves of Noise.
  static float Fractal(uint32_t seed, float x, float y, int periodX = 0, int periodY = 0);

 private:
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Affine Then(const Affine& inner) const;
    Affine Inverse() const;
  };
  struct Coverage {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> cells;  // w * h, 0..1
  };

  float PixelScale() const;
  int Segments(float radius, float sweepRad) const;
  Coverage Rasterize(const Shape& shape, float padPx) const;
  // What one fill needs to colour a row of its coverage.
  struct RowJob {
    const Coverage* cover;
    const Paint* paint;
    Affine toUser;
    std::vector<Rgba> ramp;  // gradients, looked up by parameter
    std::vector<Rgba> grid;  // coarse pattern samples
  };

  void Composite(const Coverage& cover, const Paint& paint, Blend blend);
  // The pattern sampled every patternStep pixels over `cover`, to be interpolated.
  std::vector<Rgba> SamplePattern(const Coverage& cover, const Paint& paint) const;
  void RowColors(const RowJob& job, int y, Rgba* out) const;

  Bitmap& target_;
  Affine transform_;
  std::vector<Affine> saved_;
  std::vector<uint8_t> clip_;  // empty: no clip
};

}  // namespace engine
