#pragma once

namespace engine {

// The portrait reference canvas everything is drawn on, in pixels; the window letterboxes it.
struct CanvasSize {
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
};

}  // namespace engine
