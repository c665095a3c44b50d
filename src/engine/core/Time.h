#pragma once

#include <cstdint>

namespace engine {

// Frame timing. Game time is scaled by timeScale; unscaled time follows the real (or, headless,
// simulated) clock. Reset when an engine is created.
class Time {
 public:
  static inline float timeScale = 1.0f;
  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  // The same unrounded: what a frame given this length again repeats exactly.
  static inline double frameSeconds = 0.0;
  static inline double time = 0.0;
  static inline double unscaledTime = 0.0;
  static inline int64_t frameCount = 0;
  static constexpr float fixedDeltaTime = 1.0f / 60.0f;
  // How far the frame has got towards the next fixed step (0..1), for drawing bodies between
  // their last two stepped positions.
  static inline float fixedStepFraction = 0.0f;

  // Tolerance for "has t elapsed": sums of frame times drift by far less than this.
  static constexpr double kEpsilon = 1e-6;

  static float Scale() { return timeScale > 0.0f ? timeScale : 0.0f; }
  // Game time stands still (paused): even per-frame easings hold.
  static bool Stopped() { return Scale() == 0.0f; }
  static void Reset();
  // Starts a frame of realDt seconds (clamped to 0.1 s).
  static void Advance(double realDt);
};

}  // namespace engine
