/*
 * Turns rounded rectangles, filled or outlined, into textures and keeps the recently used ones.
 * Get looks a shape up by its full description; on a miss Make renders it, and the oldest entries
 * are dropped until both the entry count and the pixel total fit. A list holds the entries, newest
 * first, and an index maps each shape to its list node, so the two must change together, along
 * with the pixel total.
 */
#include "engine/render/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

namespace engine {

namespace {

size_t Pixels(const TextureView& view) { return size_t(view.width) * size_t(view.height); }

size_t Pixels(const ShapeCache::Pieces& pieces) {
  return Pixels(pieces.edges) + Pixels(pieces.body);
}

void Destroy(ShapeCache::Pieces& pieces) {
  for (TextureView* view : {&pieces.edges, &pieces.body}) {
    if (view->texture) SDL_DestroyTexture(view->texture);
  }
}

// How much of the shape's pixel (x, y) it covers, 0..1, its corners `r` round.
float Cover(const ShapeCache::Shape& shape, int r, int x, int y) {
  const int w = shape.width, h = shape.height, t = shape.thickness;
  const bool left = x < r, right = x >= w - r, top = y < r, bottom = y >= h - r;
  // Only the corner squares need distances. With r = 8, pixel (2, 2) has its centre 7.78 from the
  // corner's centre (8, 8), so it is covered by 8 - 7.78 + 0.5 = 0.72.
  if ((left || right) && (top || bottom)) {
    const float cx = left ? float(r) : float(w - r), cy = top ? float(r) : float(h - r);
    const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
    const float outside = std::clamp(float(r) - d + 0.5f, 0.0f, 1.0f);
    return t > 0 ? outside * std::clamp(d - float(r - t) + 0.5f, 0.0f, 1.0f) : outside;
  }
  if (t == 0) return 1.0f;
  return x < t || y < t || x >= w - t || y >= h - t ? 1.0f : 0.0f;
}

// The shape's rows `rows` (of the shape, in order) in its colour, see-through by how much of
// each pixel it covers.
Bitmap Rows(const ShapeCache::Shape& shape, int r, const std::vector<int>& rows) {
  Bitmap bitmap(shape.width, int(rows.size()));
  if (bitmap.empty()) return bitmap;
  const Rgba color = shape.color;
  for (int y = 0; y < bitmap.height(); ++y) {
    uint8_t* row = bitmap.Row(y);
    for (int x = 0; x < shape.width; ++x) {
      const float c = Cover(shape, r, x, rows[size_t(y)]);
      const uint8_t pixel[4] = {color.r, color.g, color.b, uint8_t(c * color.a + 0.5f)};
      std::memcpy(row + 4 * x, pixel, 4);
    }
  }
  return bitmap;
}

ShapeCache::Pieces Make(SDL_Renderer* renderer, const ShapeCache::Shape& shape) {
  const int r = std::clamp(shape.radius, 0, std::min(shape.width, shape.height) / 2);
  std::vector<int> rows;
  // A filled shape's middle rows are all alike, so they become a plain fill: 100 x 60 with radius
  // 8 gives 16 edge rows and a 44-row body. Outlines keep every row in the edges.
  const bool body = shape.thickness == 0 && shape.height > 2 * r;
  for (int y = 0; y < shape.height; ++y) {
    if (!body || y < r || y >= shape.height - r) rows.push_back(y);
  }
  ShapeCache::Pieces pieces;
  if (!rows.empty()) pieces.edges = TextureCache::Upload(renderer, Rows(shape, r, rows));
  if (body) {
    pieces.body =
        TextureCache::OpaqueFill(renderer, shape.color, shape.width, shape.height - 2 * r);
    // The edges have the colour's alpha in their pixels; the body carries it on its view.
    pieces.body.alpha = shape.color.a;
  }
  // Half a shape is none.
  if ((!rows.empty() && !pieces.edges.texture) || (body && !pieces.body.texture)) {
    Destroy(pieces);
    return {};
  }
  return pieces;
}

}  // namespace

ShapeCache::~ShapeCache() {
  for (Entry& entry : lru_) Destroy(entry.pieces);
}

const ShapeCache::Pieces* ShapeCache::Get(const Shape& shape) {
  if (shape.width <= 0 || shape.height <= 0) return nullptr;
  if (auto it = index_.find(shape); it != index_.end()) {
    // Splicing moves the node without invalidating iterators, so the index entry stays right.
    lru_.splice(lru_.begin(), lru_, it->second);
  } else {
    lru_.push_front({shape, Make(renderer_, shape)});
    index_.emplace(shape, lru_.begin());
    pixels_ += Pixels(lru_.front().pieces);
    // The newest stays, however large: it is about to be drawn.
    while (lru_.size() > kCapacity || (pixels_ > kBudget && lru_.size() > 1)) {
      Drop(std::prev(lru_.end()));
    }
  }
  const Pieces& pieces = lru_.front().pieces;
  // A shape that could not be made stays cached as empty pieces and gives null on later calls too,
  // without another try until it is dropped.
  return pieces.edges.texture || pieces.body.texture ? &pieces : nullptr;
}

void ShapeCache::Drop(Lru::iterator entry) {
  pixels_ -= Pixels(entry->pieces);
  // The key is read from the entry, so the index goes before the list node.
  index_.erase(entry->shape);
  Destroy(entry->pieces);
  lru_.erase(entry);
}

}  // namespace engine
