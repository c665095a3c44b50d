/*
 * Computes the time as a base plus the advanced seconds, rounded to milliseconds on each read.
 */
#include "engine/core/ManualClock.h"

#include <cmath>

namespace engine {

LocalTime ManualClock::Now() const {
  return base_ + std::chrono::milliseconds(std::llround(elapsed_ * 1000.0));
}

void ManualClock::Set(LocalTime time) {
  base_ = time;
  elapsed_ = 0.0;
}

}  // namespace engine
