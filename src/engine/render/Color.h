#pragma once

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace engine {

// A colour with float channels, which may go above 1 for an over-bright (glowing) tint. What is
// drawn is clamped to what a pixel can hold.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  friend bool operator==(const Color&, const Color&) = default;

  Rgba ToRgba() const {
    auto byte = [](float v) {
      return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
  }
};

}  // namespace engine
