// The painter's pipeline: paints and transforms, shapes built from contours, exact-area scanline
// rasterising, compositing, soft fills and clipping, and the noise the art's textures use.

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;
// Coverage below this is skipped in Composite, both for whole rows and for single pixels after
// clipping. For an opaque colour it is the point where BlendPixel's weight in 256ths rounds down
// to 0, so nothing visible is lost.
constexpr float kMinCoverage = 1.0f / 512;

// Shoelace sum over the closed contour; the modulo joins the last point back to the first. The
// sign gives the winding: with y pointing down, (0,0) (2,0) (2,2) (0,2) runs clockwise on screen
// and gives +4.
float SignedArea(const Contour& c) {
  float area = 0;
  for (size_t i = 0, n = c.size(); i < n; ++i) {
    const glm::vec2& p = c[i];
    const glm::vec2& q = c[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  return area * 0.5f;
}

// The shape builders run their contours through this so that they share one winding. Rasterize
// adds signed coverage, so overlapping contours with the same winding fill together, while
// opposite ones would cancel out as Hole intends.
Contour Positive(Contour c) {
  if (SignedArea(c) < 0) std::reverse(c.begin(), c.end());
  return c;
}

// Colour channels stay on the 0..255 scale but are already multiplied by alpha, which runs 0..1.
// Weighted sums of such values are correct where alpha varies; FromPremul divides the alpha out
// again.
struct Premul {
  float r, g, b, a;
};

Premul ToPremul(Rgba c) {
  const float a = c.a / 255.0f;
  return {c.r * a, c.g * a, c.b * a, a};
}

Rgba FromPremul(const Premul& p) {
  if (p.a <= 0) return {};
  auto channel = [&](float v) {
    return static_cast<uint8_t>(std::clamp(v / p.a + 0.5f, 0.0f, 255.0f));
  };
  return {channel(p.r), channel(p.g), channel(p.b),
          static_cast<uint8_t>(std::clamp(p.a * 255 + 0.5f, 0.0f, 255.0f))};
}

// Stops must be in ascending t. Outside their range the end colours hold. With stops at 0, 0.4 and
// 1 and t = 0.7, the search stops at i = 2, so the pair is 0.4 and 1 and f = 0.5.
Rgba StopColor(const std::vector<GradientStop>& stops, float t) {
  if (stops.empty()) return {};
  if (t <= stops.front().t) return stops.front().color;
  if (t >= stops.back().t) return stops.back().color;
  size_t i = 1;
  while (i + 1 < stops.size() && stops[i].t < t) ++i;
  const GradientStop& lo = stops[i - 1];
  const GradientStop& hi = stops[i];
  const float span = hi.t - lo.t;
  const float f = span > 0 ? (t - lo.t) / span : 1;
  // Interpolate premultiplied so fading into transparent keeps the hue instead of greying.
  const Premul a = ToPremul(lo.color);
  const Premul b = ToPremul(hi.color);
  return FromPremul(
      {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f});
}

// Blends one straight-alpha pixel in place, with coverage scaling the source alpha. Erasing lowers
// only the alpha and leaves the colour bytes as they are. The two shortcuts below handle cases
// where the resulting alpha is known to be full; the rest goes through the general formula.
void BlendPixel(uint8_t* p, Rgba src, float coverage, Blend blend) {
  const float sa = coverage * src.a / 255.0f;
  if (sa <= 0) return;
  if (blend == Blend::kErase) {
    p[3] = static_cast<uint8_t>(p[3] * (1 - sa) + 0.5f);
    return;
  }
  const uint8_t s[3] = {src.r, src.g, src.b};
  if (blend == Blend::kNormal && (sa >= 1 || p[3] == 255)) {
    // Common cases: opaque source or opaque backdrop need no division.
    const int w = static_cast<int>(std::min(sa, 1.0f) * 256 + 0.5f);
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] + (((s[c] - p[c]) * w) >> 8));
    if (w >= 256) p[3] = 255;
    return;
  }
  if (blend == Blend::kAdd && p[3] == 255) {
    for (int c = 0; c < 3; ++c)
      p[c] = static_cast<uint8_t>(std::min(255.0f, p[c] + s[c] * sa + 0.5f));
    return;
  }
  // General case for a partly transparent backdrop: each colour is weighted by its alpha share,
  // then divided by the resulting alpha because pixels are stored unpremultiplied. In the
  // non-additive case, half alpha over half alpha gives outA = 0.5 + 0.5 * 0.5 = 0.75, with
  // weights 0.5 for the source and 0.25 for the backdrop.
  const float da = p[3] / 255.0f;
  const float outA = blend == Blend::kAdd ? std::min(1.0f, da + sa) : sa + da * (1 - sa);
  const float keep = blend == Blend::kAdd ? da : da * (1 - sa);  // weight of the backdrop
  if (outA <= 0) return;
  const float inv = 1 / outA;
  for (int c = 0; c < 3; ++c) {
    p[c] = static_cast<uint8_t>(std::min(255.0f, (s[c] * sa + p[c] * keep) * inv + 0.5f));
  }
  p[3] = static_cast<uint8_t>(outA * 255 + 0.5f);
}

// Gradients are looked up in a table instead of interpolating stops per pixel.
constexpr int kRampSize = 1024;

// The first entry is t = 0 and the last is exactly t = 1, hence the division by the size minus
// one. RampAt uses the same scale and rounds to the nearest entry, so t = 0.5 reads index 512.
std::vector<Rgba> Ramp(const std::vector<GradientStop>& stops) {
  std::vector<Rgba> ramp(kRampSize);
  for (int i = 0; i < kRampSize; ++i) ramp[i] = StopColor(stops, i / float(kRampSize - 1));
  return ramp;
}

Rgba RampAt(const std::vector<Rgba>& ramp, float t) {
  const int i = static_cast<int>(std::clamp(t, 0.0f, 1.0f) * (kRampSize - 1) + 0.5f);
  return ramp[i];
}

// Exact-area coverage accumulation of one edge (the signed-area method of font rasterisers).
// `acc` rows are `stride` wide; x is clamped into [0, w] so off-image parts keep their winding.
void AccumulateEdge(std::vector<float>& acc, int stride, int w, int h, glm::vec2 p0, glm::vec2 p1) {
  // A horizontal edge spans no height, so it changes no coverage, and it would divide by zero
  // below.
  if (p0.y == p1.y) return;
  float dir = 1;
  // The edge is walked downwards whichever way it was given; dir remembers the original direction,
  // which is what makes opposite sides of a contour cancel to the right of the shape.
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -1;
  }
  const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  const int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
  const int yEnd = std::min(h, static_cast<int>(std::ceil(p1.y)));
  const float maxX = static_cast<float>(w);
  for (int y = yStart; y < yEnd; ++y) {
    const float top = std::max(static_cast<float>(y), p0.y);
    const float dy = std::min(static_cast<float>(y + 1), p1.y) - top;
    if (dy <= 0) continue;
    const float xa = std::clamp(p0.x + (top - p0.y) * dxdy, 0.0f, maxX);
    const float xb = std::clamp(p0.x + (top + dy - p0.y) * dxdy, 0.0f, maxX);
    const float d = dy * dir;
    // Cells hold changes in coverage, not coverage itself. Rasterize turns them into coverage with
    // a running sum from left to right, so an edge only has to write to the columns it crosses and
    // the one after.
    float* line = &acc[static_cast<size_t>(y) * stride];
    const float x0 = std::min(xa, xb);
    const float x1 = std::max(xa, xb);
    const float x0floor = std::floor(x0);
    const int x0i = static_cast<int>(x0floor);
    const float x1ceil = std::ceil(x1);
    const int x1i = static_cast<int>(x1ceil);
    // Within this row the edge stays in one column. A full-height vertical edge at x = 1.25 adds
    // 0.75 to cell 1 and 0.25 to cell 2, so the running sum reads 0.75 in pixel 1 and 1 from pixel
    // 2 on. At x = w the second write lands in column w + 1, which is why the stride has two spare
    // cells.
    if (x1i <= x0i + 1) {
      const float xmf = 0.5f * (xa + xb) - x0floor;
      line[x0i] += d - d * xmf;
      line[x0i + 1] += d * xmf;
      continue;
    }
    // The edge crosses several columns, and its height d is split among them by area. For d = 1
    // from x = 0.5 to 2.5, cells 0 to 3 get 0.0625, 0.4375, 0.4375 and 0.0625. The shares must add
    // up to d, or the error would smear along the rest of the row.
    const float s = 1.0f / (x1 - x0);
    const float x0f = x0 - x0floor;
    const float a0 = 0.5f * s * (1 - x0f) * (1 - x0f);
    const float x1f = x1 - x1ceil + 1;
    const float am = 0.5f * s * x1f * x1f;
    line[x0i] += d * a0;
    if (x1i == x0i + 2) {
      line[x0i + 1] += d * (1 - a0 - am);
    } else {
      const float a1 = s * (1.5f - x0f);
      line[x0i + 1] += d * (a1 - a0);
      for (int xi = x0i + 2; xi < x1i - 1; ++xi) line[xi] += d * s;
      const float a2 = a1 + (x1i - x0i - 3) * s;
      line[x1i - 1] += d * (1 - a2 - am);
    }
    line[x1i] += d * am;
  }
}

// Three box passes each way approximate a Gaussian. Both directions walk memory row by row.
void BoxBlur(std::vector<float>& cells, int w, int h, int radius) {
  // Each pass averages 2 * radius + 1 cells and counts cells outside the buffer as zero. A running
  // sum gains one cell and drops one per step, so the cost per cell does not grow with the radius.
  const float norm = 1.0f / (2 * radius + 1);
  std::vector<float> line(w + 2 * radius + 1);
  std::vector<float> source(cells.size());
  std::vector<float> sums(w);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      float* row = &cells[static_cast<size_t>(y) * w];
      std::fill(line.begin(), line.end(), 0.0f);
      // The row is shifted by radius inside a zeroed line, so the window for x is line[x] to
      // line[x + 2 * radius] and needs no bounds checks at either end.
      std::copy(row, row + w, line.begin() + radius);
      float sum = 0;
      for (int i = 0; i < 2 * radius; ++i) sum += line[i];
      for (int x = 0; x < w; ++x) {
        sum += line[x + 2 * radius];
        row[x] = sum * norm;
        sum -= line[x];
      }
    }
    // The vertical pass overwrites cells from the top while still needing the old rows it drops
    // from the sums, so it reads from a copy.
    source = cells;
    std::fill(sums.begin(), sums.end(), 0.0f);
    auto rowAt = [&](int y) { return &source[static_cast<size_t>(y) * w]; };
    for (int y = 0; y < std::min(radius, h); ++y) {
      for (int x = 0; x < w; ++x) sums[x] += rowAt(y)[x];
    }
    for (int y = 0; y < h; ++y) {
      if (y + radius < h) {
        const float* in = rowAt(y + radius);
        for (int x = 0; x < w; ++x) sums[x] += in[x];
      }
      float* out = &cells[static_cast<size_t>(y) * w];
      for (int x = 0; x < w; ++x) out[x] = sums[x] * norm;
      if (y - radius >= 0) {
        const float* old = rowAt(y - radius);
        for (int x = 0; x < w; ++x) sums[x] -= old[x];
      }
    }
  }
}

// Each step can be undone (a shift-xor or a multiplication by an odd number), so different inputs
// give different outputs. Unsigned arithmetic keeps the overflow well defined.
uint32_t Mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// The top 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up to 1. The
// casts to unsigned let negative lattice positions wrap in a defined way.
float Lattice(uint32_t seed, int x, int y) {
  const uint32_t h = Mix32(static_cast<uint32_t>(x) * 0x9E3779B1U ^
                           static_cast<uint32_t>(y) * 0x85EBCA77U ^ seed * 0xC2B2AE3DU);
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// The remainder takes the sign of v in C++, so negative results are shifted up: -1 with period 4
// gives 3. A period of zero or less means no repetition.
int Wrap(int v, int period) {
  if (period <= 0) return v;
  const int m = v % period;
  return m < 0 ? m + period : m;
}

}  // namespace

// [SECTION] Paint

Paint Paint::Solid(Rgba color) {
  Paint p;
  p.color = color;
  return p;
}

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, Rgba start, Rgba end) {
  return Linear(from, to, {{0, start}, {1, end}});
}

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::kLinear;
  p.from = from;
  p.to = to;
  p.stops = std::move(stops);
  return p;
}

Paint Paint::Radial(glm::vec2 centre, float radius, Rgba inner, Rgba outer) {
  return Radial(centre, {radius, radius}, {{0, inner}, {1, outer}});
}

Paint Paint::Radial(glm::vec2 centre, glm::vec2 radii, std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::kRadial;
  p.from = centre;
  // The lower bound keeps the divisions by the radii in At and RowColors finite when a radius is
  // zero or negative.
  p.to = glm::max(radii, glm::vec2(1e-6f));
  p.stops = std::move(stops);
  return p;
}

Paint Paint::Pattern(std::function<Rgba(glm::vec2)> colorAt, int step) {
  Paint p;
  p.kind = Kind::kPattern;
  p.pattern = std::move(colorAt);
  // SamplePattern and RowColors divide by the step, so it must be at least 1. A larger step calls
  // the pattern only on a coarse pixel grid and mixes in between, which is cheaper but softens
  // fine detail.
  p.patternStep = std::max(1, step);
  return p;
}

// Evaluates the paint at one point in user space. Composite's path reaches it just for patterns;
// gradients there go through the ramp in RowColors, so a change to the gradient maths has to be
// made in both places.
Rgba Paint::At(glm::vec2 p) const {
  switch (kind) {
    case Kind::kSolid:
      return color;
    case Kind::kLinear: {
      const glm::vec2 d = to - from;
      const float len2 = glm::dot(d, d);
      // Projects the point onto the axis: from (0,0) to (10,0), the point (5,3) gives 50 / 100 =
      // 0.5. An axis of no length takes the first stop, as RowColors does too.
      return StopColor(stops, len2 > 0 ? glm::dot(p - from, d) / len2 : 0);
    }
    case Kind::kRadial:
      return StopColor(stops, glm::length((p - from) / to));
    case Kind::kPattern:
      return pattern ? pattern(p) : Rgba{};
  }
  return color;
}

// [SECTION] transform

Painter::Affine Painter::Affine::Then(const Affine& in) const {
  return {a * in.a + c * in.b, b * in.a + d * in.b,     a * in.c + c * in.d,
          b * in.c + d * in.d, a * in.e + c * in.f + e, b * in.e + d * in.f + f};
}

Painter::Affine Painter::Affine::Inverse() const {
  const float det = a * d - b * c;
  // A transform that flattens the plane has no inverse; the default transform is returned instead
  // of dividing by almost zero.
  if (std::abs(det) < 1e-12f) return {};
  const float inv = 1 / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * f - d * e) * inv, (b * e - a * f) * inv};
}

Painter::Painter(Bitmap& target) : target_(target) {}

// Gives `draw` a painter whose origin is the middle of the bitmap. At 2 by 1 units and 100 pixels
// per unit, the bitmap is 200 by 100 and user (-1, -0.5) is its top left corner. Sizes round up so
// the requested area fits, and an empty bitmap comes back without calling `draw`.
Bitmap Painter::Picture(float widthUnits, float heightUnits, float pixelsPerUnit,
                        const std::function<void(Painter&)>& draw) {
  Bitmap bitmap(static_cast<int>(std::ceil(widthUnits * pixelsPerUnit)),
                static_cast<int>(std::ceil(heightUnits * pixelsPerUnit)));
  if (bitmap.empty()) return bitmap;
  Painter painter(bitmap);
  painter.Translate(bitmap.width() / 2.0f, bitmap.height() / 2.0f);
  painter.Scale(pixelsPerUnit);
  draw(painter);
  bitmap.BleedEdges();
  return bitmap;
}

// Only the transform is saved; a clip set in between stays in force after Restore. Unmatched calls
// to Restore change nothing.
void Painter::Save() { saved_.push_back(transform_); }

void Painter::Restore() {
  if (saved_.empty()) return;
  transform_ = saved_.back();
  saved_.pop_back();
}

void Painter::Translate(float x, float y) { transform_ = transform_.Then({1, 0, 0, 1, x, y}); }

void Painter::Scale(float sx, float sy) { transform_ = transform_.Then({sx, 0, 0, sy, 0, 0}); }

void Painter::Rotate(float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  transform_ = transform_.Then({c, s, -s, c, 0, 0});
}

// The root of the area scale, so rotation and mirroring do not affect it. Uneven scaling gives a
// middle value: 4 by 1 yields 2, and both curve smoothness and blur radius follow that value.
float Painter::PixelScale() const {
  return std::sqrt(std::abs(transform_.a * transform_.d - transform_.b * transform_.c));
}

// Chooses the step so that a chord strays about 0.12 pixels from the true arc. A full circle of 24
// pixels radius gets a step of 0.2 radians and so 32 segments. The current transform counts, so a
// shape should be built after scaling; one built small and enlarged later shows its corners.
int Painter::Segments(float radius, float sweepRad) const {
  const float rpx = std::max(0.5f, std::abs(radius) * PixelScale());
  const float step = 2 * std::sqrt(2 * 0.12f / rpx);
  const float n = std::ceil(std::abs(sweepRad) / std::min(step, 1.0f));
  return std::clamp(static_cast<int>(n), 3, 720);
}

// [SECTION] shapes

Shape Painter::Rect(float x, float y, float w, float h) const {
  return Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Shape Painter::RoundRect(float x, float y, float w, float h, float radius) const {
  // No corner may take more than half the shorter side: a 10 by 4 rectangle asked for radius 5
  // gets 2, and its short ends become half circles.
  const float r = std::clamp(radius, 0.0f, std::min(std::abs(w), std::abs(h)) / 2);
  if (r <= 0) return Rect(x, y, w, h);
  const glm::vec2 centres[4] = {
      {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}, {x + w - r, y + r}};
  const int n = Segments(r, kPi / 2);
  Contour c;
  // Corner k sweeps a quarter turn starting at k * 90 degrees, so the order of `centres` must
  // match those angles. The straight sides come from joining the last point of one corner to the
  // first of the next.
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= n; ++i) {
      const float t = (k + static_cast<float>(i) / n) * kPi / 2;
      c.push_back(centres[k] + r * glm::vec2(std::cos(t), std::sin(t)));
    }
  }
  return {Positive(std::move(c))};
}

Shape Painter::Ellipse(float cx, float cy, float rx, float ry) const {
  const int n = Segments(std::max(std::abs(rx), std::abs(ry)), kTwoPi);
  Contour c;
  c.reserve(n);
  for (int i = 0; i < n; ++i) {
    const float t = kTwoPi * i / n;
    c.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return {Positive(std::move(c))};
}

Shape Painter::Polygon(const Contour& points) const {
  if (points.size() < 3) return {};
  return {Positive(points)};
}

Shape Painter::RoundPolygon(const Contour& points, float radius) const {
  if (points.size() < 3 || radius <= 0) return Polygon(points);
  const Contour src = Positive(points);
  const size_t n = src.size();
  Contour c;
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 prev = src[(i + n - 1) % n];
    const glm::vec2 here = src[i];
    const glm::vec2 next = src[(i + 1) % n];
    const float lenIn = glm::length(here - prev);
    const float lenOut = glm::length(next - here);
    // Half of each neighbouring edge is the limit, so two corners on one edge meet at its middle
    // at most. Repeated points give a length of 0 and are kept as they are, which also avoids
    // dividing by that length.
    const float r = std::min({radius, lenIn / 2, lenOut / 2});
    if (r <= 1e-6f) {
      c.push_back(here);
      continue;
    }
    // Quadratic corner from r before the vertex to r after it.
    const glm::vec2 a = here + (prev - here) * (r / lenIn);
    const glm::vec2 b = here + (next - here) * (r / lenOut);
    const int steps = std::max(2, Segments(r, kPi / 2));
    for (int k = 0; k <= steps; ++k) {
      const float t = static_cast<float>(k) / steps;
      c.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * here + t * t * b);
    }
  }
  return {c};
}

// Reflects the points about x = 0 in reverse order, which closes the outline. A first or last
// point on the axis appears twice in a row, so RoundPolygon leaves that corner sharp.
Shape Painter::Mirrored(const Contour& rightHalf, float radius) const {
  Contour full = rightHalf;
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) {
    full.push_back({-it->x, it->y});
  }
  return RoundPolygon(full, radius);
}

// Builds the stroke from separate pieces: a rectangle per segment and a disc at each point, which
// rounds both joints and ends. They overlap but share one winding, so Rasterize's limit of 1 keeps
// the overlap from counting twice. Segments of almost no length are dropped, as they have no
// direction.
Shape Painter::Line(const Contour& points, float width, bool closed) const {
  Shape out;
  const float half = width / 2;
  const size_t n = points.size();
  const size_t segments = closed ? n : (n == 0 ? 0 : n - 1);
  for (size_t i = 0; i < segments; ++i) {
    const glm::vec2 a = points[i];
    const glm::vec2 b = points[(i + 1) % n];
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    if (len <= 1e-6f) continue;
    const glm::vec2 side = glm::vec2(-d.y, d.x) * (half / len);
    out.push_back(Positive({a + side, b + side, b - side, a - side}));
  }
  for (const glm::vec2& p : points) {
    Shape cap = Ellipse(p.x, p.y, half, half);
    out.push_back(std::move(cap.front()));
  }
  return out;
}

// The band is centred on the contour, so half its width lies on either side. Holes get a band like
// other contours, because Line orients its pieces itself.
Shape Painter::Outline(const Shape& shape, float width) const {
  Shape out;
  for (const Contour& c : shape) {
    Shape ring = Line(c, width, true);
    out.insert(out.end(), ring.begin(), ring.end());
  }
  return out;
}

// The three sine weights add up to 1, so the radius stays within r * (1 - wobble) and r * (1 +
// wobble). Whole-number frequencies make the outline meet itself after a full turn. The phases
// come from the seed, so the same arguments give the same blob.
Shape Painter::Blob(float cx, float cy, float r, float wobble, uint32_t seed, int lobes) const {
  const int n = Segments(r * (1 + wobble), kTwoPi);
  const float p1 = Hash(seed, 1) * kTwoPi;
  const float p2 = Hash(seed, 2) * kTwoPi;
  const float p3 = Hash(seed, 3) * kTwoPi;
  const int k2 = lobes * 2 + 1;
  Contour c;
  for (int i = 0; i < n; ++i) {
    const float t = kTwoPi * i / n;
    const float w = 0.6f * std::sin(lobes * t + p1) + 0.12f * std::sin(k2 * t + p2) +
                    0.28f * std::sin(2 * t + p3);
    const float rr = r * (1 + wobble * w);
    c.push_back({cx + rr * std::cos(t), cy + rr * std::sin(t)});
  }
  return {Positive(std::move(c))};
}

Shape Painter::Star(float cx, float cy, float outer, float inner, int points, float angle) const {
  points = std::max(points, 2);
  Contour c;
  // Outer and inner corners alternate, starting with an outer one pointing up when angle is 0.
  // Five points make ten corners, 36 degrees apart.
  for (int i = 0; i < points * 2; ++i) {
    const float t = angle - kPi / 2 + kPi * i / points;
    const float r = (i % 2 == 0) ? outer : inner;
    c.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
  }
  return {Positive(std::move(c))};
}

// Meant to be joined by Union with a shape around it: the reversed winding adds -1 to the outer +1
// and leaves 0. On its own, or where it sticks out, it fills like a normal shape, since Rasterize
// takes the absolute value.
Shape Painter::Hole(Shape shape) {
  for (Contour& c : shape) std::reverse(c.begin(), c.end());
  return shape;
}

Shape Painter::Union(Shape a, const Shape& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Shape Painter::Moved(Shape shape, glm::vec2 by) {
  for (Contour& c : shape) {
    for (glm::vec2& p : c) p += by;
  }
  return shape;
}

// An empty shape returns lo greater than hi; callers must test for that, as FillVertical does. The
// box is in user space, before the transform.
std::pair<glm::vec2, glm::vec2> Painter::Bounds(const Shape& shape) {
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const Contour& c : shape) {
    for (const glm::vec2& p : c) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  return {lo, hi};
}

// [SECTION] rasterising and compositing

Painter::Coverage Painter::Rasterize(const Shape& shape, float padPx) const {
  Coverage cover;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  Shape pixels;
  pixels.reserve(shape.size());
  for (const Contour& c : shape) {
    Contour mapped;
    mapped.reserve(c.size());
    for (const glm::vec2& p : c) {
      const glm::vec2 q = transform_.Apply(p);
      // Points that are not finite are left out, since they would spoil the box and the integer
      // conversions below.
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
      mapped.push_back(q);
      minX = std::min(minX, q.x);
      minY = std::min(minY, q.y);
      maxX = std::max(maxX, q.x);
      maxY = std::max(maxY, q.y);
    }
    if (mapped.size() >= 3) pixels.push_back(std::move(mapped));
  }
  if (pixels.empty() || target_.empty()) return cover;
  // The box is cut to the target, so work and memory follow the visible area. padPx leaves room
  // for a blur to spread beyond the shape.
  cover.x0 = std::max(0, static_cast<int>(std::floor(minX - padPx)));
  cover.y0 = std::max(0, static_cast<int>(std::floor(minY - padPx)));
  const int x1 = std::min(target_.width(), static_cast<int>(std::ceil(maxX + padPx)) + 1);
  const int y1 = std::min(target_.height(), static_cast<int>(std::ceil(maxY + padPx)) + 1);
  if (x1 <= cover.x0 || y1 <= cover.y0) return cover;
  cover.w = x1 - cover.x0;
  cover.h = y1 - cover.y0;
  const int stride = cover.w + 2;
  std::vector<float> acc(static_cast<size_t>(stride) * cover.h, 0.0f);
  const glm::vec2 origin(cover.x0, cover.y0);
  for (const Contour& c : pixels) {
    for (size_t i = 0, n = c.size(); i < n; ++i) {
      AccumulateEdge(acc, stride, cover.w, cover.h, c[i] - origin, c[(i + 1) % n] - origin);
    }
  }
  cover.cells.resize(static_cast<size_t>(cover.w) * cover.h);
  for (int y = 0; y < cover.h; ++y) {
    float sum = 0;
    const float* line = &acc[static_cast<size_t>(y) * stride];
    float* out = &cover.cells[static_cast<size_t>(y) * cover.w];
    for (int x = 0; x < cover.w; ++x) {
      sum += line[x];
      // The absolute value makes the fill independent of overall winding, so a mirroring transform
      // still fills; the limit of 1 merges overlapping contours.
      out[x] = std::min(1.0f, std::abs(sum));
    }
  }
  return cover;
}

std::vector<Rgba> Painter::SamplePattern(const Coverage& cover, const Paint& paint) const {
  const int step = paint.patternStep;
  // Two extra nodes so that mixing can read the next node beyond the last pixel. With 10 pixels
  // and a step of 4, the nodes sit at 0, 4, 8 and 12, and pixels 8 and 9 mix the last two.
  // RowColors computes the same width and must stay in step with this.
  const int gw = cover.w / step + 2;
  const int gh = cover.h / step + 2;
  const Affine toUser = transform_.Inverse();
  std::vector<Rgba> grid(static_cast<size_t>(gw) * gh);
  for (int j = 0; j < gh; ++j) {
    for (int i = 0; i < gw; ++i) {
      const glm::vec2 pixel(cover.x0 + i * step + 0.5f, cover.y0 + j * step + 0.5f);
      grid[static_cast<size_t>(j) * gw + i] = paint.At(toUser.Apply(pixel));
    }
  }
  return grid;
}

// Works out colours for one row of the coverage box. Pixel centres are mapped back to user space
// once for the row's start; each pixel to the right then adds the same step, because the transform
// is affine.
void Painter::RowColors(const RowJob& job, int y, Rgba* out) const {
  const Paint& paint = *job.paint;
  const int w = job.cover->w;
  const float py = job.cover->y0 + y + 0.5f;
  const glm::vec2 start = job.toUser.Apply({job.cover->x0 + 0.5f, py});
  const glm::vec2 step(job.toUser.a, job.toUser.b);
  switch (paint.kind) {
    case Paint::Kind::kSolid:
      std::fill(out, out + w, paint.color);
      return;
    case Paint::Kind::kLinear: {
      // The gradient parameter is affine in the pixel position, so it steps along the row.
      const glm::vec2 axis = paint.to - paint.from;
      const float len2 = std::max(1e-12f, glm::dot(axis, axis));
      float t = glm::dot(start - paint.from, axis) / len2;
      const float dt = glm::dot(step, axis) / len2;
      for (int x = 0; x < w; ++x, t += dt) out[x] = RampAt(job.ramp, t);
      return;
    }
    case Paint::Kind::kRadial: {
      glm::vec2 q = (start - paint.from) / paint.to;
      const glm::vec2 dq = step / paint.to;
      for (int x = 0; x < w; ++x, q += dq) out[x] = RampAt(job.ramp, std::sqrt(glm::dot(q, q)));
      return;
    }
    case Paint::Kind::kPattern:
      break;
  }
  if (job.grid.empty()) {
    for (int x = 0; x < w; ++x) out[x] = paint.At(start + step * static_cast<float>(x));
    return;
  }
  const int cell = paint.patternStep;
  const int gw = w / cell + 2;
  const Rgba* g0 = &job.grid[static_cast<size_t>(y / cell) * gw];
  const Rgba* g1 = g0 + gw;
  // Rows mix between two grid rows first, then pixels between two columns. With a step of 4, row 6
  // lies between grid rows 1 and 2 at fy = 0.5.
  const float fy = static_cast<float>(y % cell) / cell;
  for (int i = 0; i * cell < w; ++i) {
    const Rgba left = Rgba::Mix(g0[i], g1[i], fy);
    const Rgba right = Rgba::Mix(g0[i + 1], g1[i + 1], fy);
    for (int k = 0; k < cell && i * cell + k < w; ++k) {
      out[i * cell + k] = Rgba::Mix(left, right, static_cast<float>(k) / cell);
    }
  }
}

// The common end of the fills: takes coverage, colours it row by row, applies the clip and blends.
// The ramp or grid is prepared once per call, and rows without coverage are skipped before their
// colours are computed. The coverage box must lie inside the target, since rows and clip are
// indexed without checks.
void Painter::Composite(const Coverage& cover, const Paint& paint, Blend blend) {
  if (cover.cells.empty()) return;
  RowJob job{&cover, &paint, transform_.Inverse(), {}, {}};
  if (paint.kind == Paint::Kind::kLinear || paint.kind == Paint::Kind::kRadial) {
    job.ramp = Ramp(paint.stops);
  } else if (paint.kind == Paint::Kind::kPattern && paint.patternStep > 1) {
    job.grid = SamplePattern(cover, paint);
  }
  std::vector<Rgba> colors(cover.w);
  const int bitmapWidth = target_.width();
  for (int y = 0; y < cover.h; ++y) {
    const int py = cover.y0 + y;
    const float* cells = &cover.cells[static_cast<size_t>(y) * cover.w];
    const uint8_t* clipRow =
        clip_.empty() ? nullptr : &clip_[static_cast<size_t>(py) * bitmapWidth];
    const bool anything =
        std::any_of(cells, cells + cover.w, [](float c) { return c >= kMinCoverage; });
    if (!anything) continue;
    RowColors(job, y, colors.data());
    uint8_t* row = target_.Row(py) + cover.x0 * 4;
    for (int x = 0; x < cover.w; ++x) {
      float c = cells[x];
      if (clipRow) c *= clipRow[cover.x0 + x] * (1.0f / 255);
      if (c >= kMinCoverage) BlendPixel(row + x * 4, colors[x], c, blend);
    }
  }
}

// [SECTION] filling

void Painter::Fill(const Shape& shape, const Paint& paint, Blend blend) {
  Composite(Rasterize(shape, 0), paint, blend);
}

void Painter::Fill(const Shape& shape, Rgba color, Blend blend) {
  Fill(shape, Paint::Solid(color), blend);
}

void Painter::FillVertical(const Shape& shape, Rgba top, Rgba bottom) {
  const auto [lo, hi] = Bounds(shape);
  if (lo.y > hi.y) return;
  Fill(shape, Paint::Linear({0, lo.y}, {0, hi.y}, top, bottom));
}

void Painter::FillSoft(const Shape& shape, const Paint& paint, float blur, Blend blend) {
  // The blur is given in user units and rounded to whole pixels; under half a pixel it becomes a
  // plain fill.
  const int radius = static_cast<int>(std::lround(std::max(0.0f, blur * PixelScale())));
  if (radius <= 0) {
    Fill(shape, paint, blend);
    return;
  }
  // Each of the three blur passes spreads coverage by up to the radius, hence three radii of
  // padding plus a small margin: a radius of 4 pads 14 pixels. With less, the soft edge would be
  // cut off.
  Coverage cover = Rasterize(shape, 3.0f * radius + 2);
  if (cover.cells.empty()) return;
  BoxBlur(cover.cells, cover.w, cover.h, radius);
  Composite(cover, paint, blend);
}

// Draws only the shadow, so it belongs before the fill of the shape itself. The offset is in user
// units and turns with the transform.
void Painter::DropShadow(const Shape& shape, glm::vec2 offset, float blur, Rgba color) {
  FillSoft(Moved(shape, offset), Paint::Solid(color), blur);
}

void Painter::Stroke(const Shape& shape, float width, Rgba color) {
  Fill(Outline(shape, width), color);
}

// Overwrites the pixels directly, alpha included, and ignores both clip and transform. FillAll
// instead blends through Composite and respects the clip.
void Painter::Clear(Rgba color) {
  for (int y = 0; y < target_.height(); ++y) {
    uint8_t* row = target_.Row(y);
    for (int x = 0; x < target_.width(); ++x) {
      row[x * 4] = color.r;
      row[x * 4 + 1] = color.g;
      row[x * 4 + 2] = color.b;
      row[x * 4 + 3] = color.a;
    }
  }
}

void Painter::FillAll(const Paint& paint, Blend blend) {
  Coverage cover;
  cover.w = target_.width();
  cover.h = target_.height();
  cover.cells.assign(static_cast<size_t>(cover.w) * cover.h, 1.0f);
  Composite(cover, paint, blend);
}

void Painter::DrawBitmap(const Bitmap& source, float x, float y, float w, float h, float alpha) {
  if (source.empty() || target_.empty() || w == 0 || h == 0) return;
  const Shape area = Rect(x, y, w, h);
  const float sw = static_cast<float>(source.width());
  const float sh = static_cast<float>(source.height());
  // The pattern receives user-space points, so the picture follows the current transform. It
  // captures locals by reference, which holds because the fill finishes before this method
  // returns. A negative width or height mirrors the picture.
  const Paint sample = Paint::Pattern([&](glm::vec2 p) {
    // Source texel centres sit at half-integers; sample bilinear, premultiplied.
    const float u = (p.x - x) / w * sw - 0.5f;
    const float v = (p.y - y) / h * sh - 0.5f;
    const int u0 = static_cast<int>(std::floor(u));
    const int v0 = static_cast<int>(std::floor(v));
    const float fu = u - u0;
    const float fv = v - v0;
    Premul sum{0, 0, 0, 0};
    const float weights[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
    for (int k = 0; k < 4; ++k) {
      // Clamping repeats the border texels where the four samples reach past the source.
      const int sx = std::clamp(u0 + (k & 1), 0, source.width() - 1);
      const int sy = std::clamp(v0 + (k >> 1), 0, source.height() - 1);
      const Premul t = ToPremul(source.At(sx, sy));
      sum = {sum.r + t.r * weights[k], sum.g + t.g * weights[k], sum.b + t.b * weights[k],
             sum.a + t.a * weights[k]};
    }
    Rgba out = FromPremul(sum);
    out.a = static_cast<uint8_t>(std::lround(out.a * std::clamp(alpha, 0.0f, 1.0f)));
    return out;
  });
  Fill(area, sample);
}

void Painter::Grain(float amount, uint32_t seed, int periodY) {
  // The hash is centred on 0 and lies within half a unit, so the factor 2 makes amount the largest
  // shift: 0.1 moves channels by up to 25.5 levels.
  const float scale = std::clamp(amount, 0.0f, 1.0f) * 255 * 2;
  for (int y = 0; y < target_.height(); ++y) {
    uint8_t* row = target_.Row(y);
    const uint32_t gy = static_cast<uint32_t>(Wrap(y, periodY));
    for (int x = 0; x < target_.width(); ++x) {
      uint8_t* p = row + x * 4;
      // Fully transparent pixels keep their colour. The others shift all three channels by one
      // delta, which changes brightness more than hue. A positive periodY repeats the rows so the
      // grain tiles vertically.
      if (p[3] == 0) continue;
      float weight = 1;
      if (!clip_.empty()) weight = clip_[static_cast<size_t>(y) * target_.width() + x] / 255.0f;
      const float delta =
          (Hash(seed, gy * 65536U + static_cast<uint32_t>(x)) - 0.5f) * scale * weight;
      for (int c = 0; c < 3; ++c) {
        p[c] = static_cast<uint8_t>(std::clamp(p[c] + delta + 0.5f, 0.0f, 255.0f));
      }
    }
  }
}

// [SECTION] clipping

void Painter::ClipTo(const Shape& shape) {
  // Clips intersect: the new coverage multiplies the mask already there, so a half-covered pixel
  // in two clips keeps about a quarter. Everything outside the coverage box becomes 0, so a shape
  // entirely off the target blocks all later fills until ResetClip.
  const Coverage cover = Rasterize(shape, 0);
  const int w = target_.width();
  const int h = target_.height();
  if (clip_.empty()) clip_.assign(static_cast<size_t>(w) * h, 255);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = &clip_[static_cast<size_t>(y) * w];
    const int cy = y - cover.y0;
    if (cy < 0 || cy >= cover.h) {
      std::fill(row, row + w, uint8_t{0});
      continue;
    }
    std::fill(row, row + cover.x0, uint8_t{0});
    std::fill(row + cover.x0 + cover.w, row + w, uint8_t{0});
    const float* cells = &cover.cells[static_cast<size_t>(cy) * cover.w];
    for (int x = 0; x < cover.w; ++x) {
      uint8_t& m = row[cover.x0 + x];
      m = static_cast<uint8_t>(m * cells[x] + 0.5f);
    }
  }
}

// An empty mask means no clipping. This drops all clips at once; there is no way back to an
// earlier one.
void Painter::ResetClip() { clip_.clear(); }

// [SECTION] noise

float Painter::Hash(uint32_t seed, uint32_t i) {
  const uint32_t h = Mix32(i ^ Mix32(seed + 0x9E3779B9U));
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float Painter::Noise(uint32_t seed, float x, float y, int periodX, int periodY) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const float tx = x - fx;
  const float ty = y - fy;
  // Smoothstep weights flatten the slope at lattice points, which hides the grid lines that plain
  // linear mixing would show.
  const float sx = tx * tx * (3 - 2 * tx);
  const float sy = ty * ty * (3 - 2 * ty);
  // Wrapping both neighbours makes the noise tile: with periodX = 4, x = 3.5 mixes columns 3 and
  // 0.
  const int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
  const int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
  const float a = Lattice(seed, x0, y0);
  const float b = Lattice(seed, x1, y0);
  const float c = Lattice(seed, x0, y1);
  const float d = Lattice(seed, x1, y1);
  const float top = a + (b - a) * sx;
  const float bottom = c + (d - c) * sx;
  return top + (bottom - top) * sy;
}

// Sums three octaves, each with twice the frequency and half the weight of the one before. The
// periods double along with the coordinates, so the sum still repeats at the periods passed in.
// Dividing by the total weight, 0.875, brings the result back to the 0..1 range of Noise.
float Painter::Fractal(uint32_t seed, float x, float y, int periodX, int periodY) {
  float sum = 0;
  float amplitude = 0.5f;
  float total = 0;
  for (int octave = 0; octave < 3; ++octave) {
    sum += amplitude * Noise(seed + octave * 101U, x, y, periodX, periodY);
    total += amplitude;
    x *= 2;
    y *= 2;
    periodX *= 2;
    periodY *= 2;
    amplitude *= 0.5f;
  }
  return sum / total;
}

}  // namespace engine
