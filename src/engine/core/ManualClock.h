#pragma once

#include "engine/core/Clock.h"

namespace engine {

// A clock that moves only when told: simulated time for headless runs and fake time for tests.
class ManualClock : public Clock {
 public:
  explicit ManualClock(LocalTime start) : base_(start) {}
  LocalTime Now() const override;
  void Set(LocalTime time);
  // Fractions of a millisecond add up, so 60 frames of 1/60 s make exactly one second.
  void Advance(double seconds) { elapsed_ += seconds; }

 private:
  LocalTime base_;
  double elapsed_ = 0.0;
};

}  // namespace engine
