#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <tuple>

#include "engine/render/Bitmap.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Rounded rects in one colour, filled or as a band along their outline, made once as textures
// at the whole-pixel size they are drawn at: a renderer without a GPU copies them in a blit or
// three, where filling and blending them part by part every frame costs many. The least recently
// used go once there are more than kCapacity or they hold more than kBudget pixels. Destroy the
// cache before the SDL renderer.
class ShapeCache {
 public:
  static constexpr size_t kCapacity = 128;
  // Pixels: a screen's cards and buttons twice over (a results card alone is a million).
  static constexpr size_t kBudget = 3 * 1024 * 1024;

  struct Shape {
    int width = 0;
    int height = 0;
    int radius = 0;     // of the corners, at most half the shorter side
    int thickness = 0;  // of the band along the outline; 0 fills the shape
    Rgba color;
    auto Tied() const {
      return std::tie(width, height, radius, thickness, color.r, color.g, color.b, color.a);
    }
    bool operator<(const Shape& other) const { return Tied() < other.Tied(); }
  };

  explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // A shape's textures. A band is `edges` alone. A filled shape taller than its two corners is
  // its top and bottom `radius` rows, one above the other in `edges`, and between them `body`,
  // its colour with no alpha channel, which the software renderer blends several times as fast
  // as it blends a see-through texture.
  struct Pieces {
    TextureView edges;
    TextureView body;
  };

  // Null for an empty shape or when a texture cannot be made.
  const Pieces* Get(const Shape& shape);
  size_t size() const { return lru_.size(); }
  size_t pixels() const { return pixels_; }

 private:
  struct Entry {
    Shape shape;
    Pieces pieces;
  };
  using Lru = std::list<Entry>;

  void Drop(Lru::iterator entry);

  SDL_Renderer* renderer_;
  size_t pixels_ = 0;
  Lru lru_;  // most recently used first
  std::map<Shape, Lru::iterator> index_;
};

}  // namespace engine
