#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <tuple>

#include "engine/render/Bitmap.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Rounded rects in one colour, filled or as a band along their outline, each a texture made once
// at the whole-pixel size it is drawn at: a renderer without a GPU copies it in one blit, where
// filling and blending it part by part every frame costs many. The least recently used go once
// there are more than kCapacity or they hold more than kBudget pixels. Destroy the cache before
// the SDL renderer.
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

  // Null for an empty shape or when the texture cannot be made.
  const TextureView* Get(const Shape& shape);
  size_t size() const { return lru_.size(); }
  size_t pixels() const { return pixels_; }

  // The shape's pixels: its colour, see-through by how much of each pixel it covers.
  static Bitmap Draw(const Shape& shape);

 private:
  struct Entry {
    Shape shape;
    TextureView view;
  };
  using Lru = std::list<Entry>;

  void Drop(Lru::iterator entry);

  SDL_Renderer* renderer_;
  size_t pixels_ = 0;
  Lru lru_;  // most recently used first
  std::map<Shape, Lru::iterator> index_;
};

}  // namespace engine
