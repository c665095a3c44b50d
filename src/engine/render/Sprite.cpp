/*
 * Holds a sprite's pixels, or the generator that makes them on the first call of bitmap(), and
 * converts pixel counts to world units.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Zero, negative and NaN values all fail the test and get the default, so size() never divides by
// zero.
float SanePixelsPerUnit(float ppu, const std::string& name) {
  if (ppu > 0.0f) return ppu;
  Log::Warn("Sprite " + name + ": pixels per unit must be positive, using the default");
  return Sprite::kDefaultPixelsPerUnit;
}

}  // namespace

Sprite::Sprite(std::string name, Generator generator, float pixelsPerUnit, glm::vec2 pivot)
    : name_(std::move(name)),
      generator_(std::move(generator)),
      pixelsPerUnit_(SanePixelsPerUnit(pixelsPerUnit, name_)),
      pivot_(pivot) {}

Sprite::Sprite(std::string name, Bitmap bitmap, float pixelsPerUnit, glm::vec2 pivot)
    : name_(std::move(name)),
      bitmap_(std::move(bitmap)),
      pixelsPerUnit_(SanePixelsPerUnit(pixelsPerUnit, name_)),
      pivot_(pivot) {}

const Bitmap& Sprite::bitmap() const {
  if (generator_) {
    // Moved out first: a generator runs once even if it throws.
    Generator generate = std::move(generator_);
    generator_ = nullptr;
    bitmap_ = generate();
    if (bitmap_.empty()) Log::Warn("Sprite " + name_ + ": the generator gave no pixels");
  }
  return bitmap_;
}

glm::vec2 Sprite::size() const {
  const Bitmap& pixels = bitmap();
  // An image of 192 by 96 pixels at 96 a unit measures 2 by 1.
  return glm::vec2(pixels.width(), pixels.height()) / pixelsPerUnit_;
}

}  // namespace engine
