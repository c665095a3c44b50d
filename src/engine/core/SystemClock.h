#pragma once

#include "engine/core/Clock.h"

namespace engine {

// The machine's local time.
class SystemClock : public Clock {
 public:
  LocalTime Now() const override;
};

}  // namespace engine
