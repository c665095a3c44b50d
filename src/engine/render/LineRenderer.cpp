/*
 * Turns a polyline in world space into a strip of coloured or textured quads. Draw has Measure
 * project the points into stations, each holding its canvas position, its distance along the line
 * and its side vector. It then walks the segments, cuts them where the texture repeats, and hands
 * the quads from AddPiece to the renderer in one call. The station, texture and vertex members are
 * scratch state refilled by Draw, so TextureU and AddPiece only make sense after a Measure that
 * returned true.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr float kMinMitre = 0.3f;      // sharper bends would throw the edge far out
constexpr float kMaxRepeats = 256.0f;  // each repeat is a quad of its own
constexpr float kMinPiece = 1e-3f;     // canvas pixels

glm::vec2 LeftOf(glm::vec2 from, glm::vec2 to, glm::vec2 fallback) {
  glm::vec2 d = to - from;
  float length = std::hypot(d.x, d.y);
  // Canvas y points down, so the world's left of travel is (d.y, -d.x) on the canvas.
  return length > 1e-6f ? glm::vec2(d.y, -d.x) / length : fallback;
}

}  // namespace

// Needs at least two points, which Draw checks first; with none, n - 1 would wrap round. A line
// whose points coincide has zero length and returns false, so TextureU can divide by the total.
bool LineRenderer::Measure(const Camera& camera) {
  stations_.clear();
  for (const glm::vec3& p : positions) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    stations_.push_back({camera.WorldToCanvas(glm::vec2(p)), glm::vec2(0.0f), 0.0f});
  }
  const size_t n = stations_.size();
  sides_.assign(n - 1, glm::vec2(0.0f, -1.0f));
  for (size_t i = 0; i + 1 < n; ++i) {
    // A repeated point has no direction and takes the side of the segment before it.
    sides_[i] = LeftOf(stations_[i].at, stations_[i + 1].at, sides_[i > 0 ? i - 1 : 0]);
    stations_[i + 1].along =
        stations_[i].along + glm::distance(stations_[i].at, stations_[i + 1].at);
  }
  stations_.front().side = sides_.front();
  stations_.back().side = sides_.back();
  for (size_t i = 1; i + 1 < n; ++i) {
    glm::vec2 mid = sides_[i - 1] + sides_[i];
    float length = std::hypot(mid.x, mid.y);
    glm::vec2 unit = length > 1e-6f ? mid / length : sides_[i];
    // Lengthening the side by 1 / cos of half the bend keeps the ribbon's width through a joint: a
    // right angle gives 1 / 0.707 = 1.41. The floor caps it at about 3.3 half widths.
    stations_[i].side = unit / std::max(kMinMitre, glm::dot(unit, sides_[i]));
  }
  return stations_.back().along > 0.0f;
}

float LineRenderer::TextureU(float along) const {
  float t = along / stations_.back().along;
  return textured_ ? offset_ + t * std::min(textureRepeats, kMaxRepeats) : t;
}

void LineRenderer::AddPiece(size_t segment, float from, float to, float pixelsPerUnit) {
  const Station& a = stations_[segment];
  const Station& b = stations_[segment + 1];
  const float total = stations_.back().along;
  const float length = b.along - a.along;
  // The middle of the piece picks the repeat, because an end lying on a boundary could round to
  // either side.
  const float base = textured_ ? std::floor(TextureU((from + to) * 0.5f)) : 0.0f;
  const int first = static_cast<int>(vertices_.size());
  for (float along : {from, to}) {
    float f = length > 0.0f ? (along - a.along) / length : 0.0f;
    float t = along / total;
    glm::vec2 at = a.at + (b.at - a.at) * f;
    glm::vec2 side = a.side + (b.side - a.side) * f;
    float half = (startWidth + (endWidth - startWidth) * t) * pixelsPerUnit * 0.5f;
    Rgba c = Rgba::Mix(startColor, endColor, t);
    SDL_Color color{c.r, c.g, c.b, c.a};
    float u = std::clamp(TextureU(along) - base, 0.0f, 1.0f);
    glm::vec2 left = at + side * half, right = at - side * half;
    vertices_.push_back({{left.x, left.y}, color, {u, 0.0f}});
    vertices_.push_back({{right.x, right.y}, color, {u, 1.0f}});
  }
  for (int k : {0, 1, 2, 1, 3, 2}) indices_.push_back(first + k);
}

void LineRenderer::Draw(Renderer& renderer, const Camera& camera) {
  if (positions.size() < 2 || !Measure(camera)) return;
  const TextureView* view = texture ? renderer.textures().Get(texture) : nullptr;
  // A texture that cannot be fetched hides the line instead of drawing it plain.
  if (texture && !view) return;
  textured_ = view && textureRepeats > 0.0f && std::isfinite(textureOffset);
  // Only the fraction matters, and a scroll that runs for hours would lose precision.
  offset_ = textured_ ? textureOffset - std::floor(textureOffset) : 0.0f;
  const float total = stations_.back().along;
  const float shown = std::clamp(visibleLength, 0.0f, 1.0f) * total;
  const float perRepeat = textured_ ? total / std::min(textureRepeats, kMaxRepeats) : total;
  vertices_.clear();
  indices_.clear();
  for (size_t i = 0; i + 1 < stations_.size() && stations_[i].along < shown; ++i) {
    const float end = std::min(stations_[i + 1].along, shown);
    // Texture coordinates do not wrap, so every repeat of the texture starts a quad of its own.
    for (float from = stations_[i].along; from < end;) {
      float to = end;
      if (textured_) {
        // With a total of 400, 2 repeats and offset 0.25, a repeat is 200 long and the cuts fall
        // at 0.75 * 200 = 150 and 1.75 * 200 = 350.
        float boundary = (std::floor(TextureU(from)) + 1.0f - offset_) * perRepeat;
        // Rounding can put the boundary on from itself; kMinPiece then moves the cut onwards.
        to = std::min(end, std::max(boundary, from + kMinPiece));
      }
      AddPiece(i, from, to, camera.PixelsPerUnit());
      from = to;
    }
  }
  renderer.DrawGeometry(view, additive, vertices_, indices_);
}

}  // namespace engine
