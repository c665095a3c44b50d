#include "engine/render/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

size_t Pixels(const TextureView& view) { return size_t(view.width) * size_t(view.height); }

}  // namespace

ShapeCache::~ShapeCache() {
  for (Entry& entry : lru_) {
    if (entry.view.texture) SDL_DestroyTexture(entry.view.texture);
  }
}

Bitmap ShapeCache::Draw(const Shape& shape) {
  Bitmap bitmap(shape.width, shape.height);
  if (bitmap.empty()) return bitmap;
  const int w = shape.width, h = shape.height;
  const int r = std::clamp(shape.radius, 0, std::min(w, h) / 2);
  const int t = shape.thickness;
  const float inner = float(r - t);
  auto cover = [&](int x, int y) {
    // The nearest corner's centre, when the pixel lies in a corner's square.
    const bool left = x < r, right = x >= w - r, top = y < r, bottom = y >= h - r;
    if ((left || right) && (top || bottom)) {
      const float cx = left ? float(r) : float(w - r), cy = top ? float(r) : float(h - r);
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float outside = std::clamp(float(r) - d + 0.5f, 0.0f, 1.0f);
      return t > 0 ? outside * std::clamp(d - inner + 0.5f, 0.0f, 1.0f) : outside;
    }
    if (t == 0) return 1.0f;
    return x < t || y < t || x >= w - t || y >= h - t ? 1.0f : 0.0f;
  };
  const Rgba color = shape.color;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = bitmap.Row(y);
    for (int x = 0; x < w; ++x) {
      const float c = cover(x, y);
      const uint8_t pixel[4] = {color.r, color.g, color.b, uint8_t(c * color.a + 0.5f)};
      std::memcpy(row + 4 * x, pixel, 4);
    }
  }
  return bitmap;
}

const TextureView* ShapeCache::Get(const Shape& shape) {
  if (shape.width <= 0 || shape.height <= 0) return nullptr;
  if (auto it = index_.find(shape); it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return lru_.front().view.texture ? &lru_.front().view : nullptr;
  }
  lru_.push_front({shape, TextureCache::Upload(renderer_, Draw(shape))});
  index_.emplace(shape, lru_.begin());
  pixels_ += Pixels(lru_.front().view);
  // The newest stays, however large: it is about to be drawn.
  while (lru_.size() > kCapacity || (pixels_ > kBudget && lru_.size() > 1)) {
    Drop(std::prev(lru_.end()));
  }
  return lru_.front().view.texture ? &lru_.front().view : nullptr;
}

void ShapeCache::Drop(Lru::iterator entry) {
  pixels_ -= Pixels(entry->view);
  index_.erase(entry->shape);
  if (entry->view.texture) SDL_DestroyTexture(entry->view.texture);
  lru_.erase(entry);
}

}  // namespace engine
