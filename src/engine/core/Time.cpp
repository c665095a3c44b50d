/*
 * Resets the shared frame timers and moves them on by one frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
  timeScale = 1.0f;
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  frameSeconds = 0.0;
  time = 0.0;
  unscaledTime = 0.0;
  frameCount = 0;
  fixedStepFraction = 0.0f;
}

void Time::Advance(double realDt) {
  // A 0.5 s stall counts as 0.1 s; at timeScale 0.5, game time then moves 0.05 s. Negative input
  // counts as 0.
  double dt = std::clamp(realDt, 0.0, 0.1);
  unscaledDeltaTime = static_cast<float>(dt);
  frameSeconds = dt;
  deltaTime = static_cast<float>(dt * Scale());
  unscaledTime += dt;
  time += dt * Scale();
  ++frameCount;
}

}  // namespace engine
