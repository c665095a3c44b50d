/*
 * Holds an image's pixels and yields them lazily: bitmap() runs the generator or collects the
 * result of the worker that DrawAhead started, and Release empties the bitmap so that the cycle
 * can begin again. A sprite built from a bitmap starts out drawn and has no generator, so neither
 * DrawAhead nor Release affects it. The pixel dimensions outlive a Release, which lets size()
 * answer without drawing again.
 */
#include "engine/render/Sprite.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The test is written so that NaN falls through to the default as well as zero and negatives;
// size() divides by the result.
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
      drawn_(true),
      bitmap_(std::move(bitmap)),
      pixels_(bitmap_.width(), bitmap_.height()),
      pixelsPerUnit_(SanePixelsPerUnit(pixelsPerUnit, name_)),
      pivot_(pivot) {}

void Sprite::DrawAhead() {
  if (drawn_ || ahead_.valid() || !generator_) return;
  try {
    // The worker runs its own copy of the generator. The future comes from std::async, so
    // destroying the sprite waits for a running worker.
    ahead_ = std::async(std::launch::async, generator_);
  } catch (const std::system_error&) {
    // No thread to spare: the first use draws them.
  }
}

const Bitmap& Sprite::bitmap() const {
  if (!drawn_) {
    // Marked first: a generator that throws is not run again.
    drawn_ = true;
    if (generator_) {
      // get() rethrows what the worker threw and leaves the future invalid, so after a Release
      // DrawAhead can start another.
      bitmap_ = ahead_.valid() ? ahead_.get() : generator_();
      if (bitmap_.empty()) Log::Warn("Sprite " + name_ + ": the generator gave no pixels");
    }
    pixels_ = {bitmap_.width(), bitmap_.height()};
  }
  return bitmap_;
}

glm::vec2 Sprite::size() const {
  if (!drawn_ && pixels_ == glm::ivec2(0, 0)) bitmap();  // never drawn yet
  return glm::vec2(pixels_) / pixelsPerUnit_;
}

bool Sprite::Release() {
  if (!generator_ || bitmap_.empty()) return false;
  bitmap_ = Bitmap();
  drawn_ = false;
  return true;
}

}  // namespace engine
