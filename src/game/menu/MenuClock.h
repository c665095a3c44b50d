#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/platform/Engine.h"

namespace game {

// The device's local time as the engine keeps it, so headless runs and tests can move it.
inline engine::LocalTime LocalNow() { return engine::Engine::Get().clock().Now(); }

// Whole seconds passed since a moment; none while a clock set back reads earlier than it.
inline std::chrono::seconds SecondsSince(engine::LocalTime since) {
  using std::chrono::seconds;
  return std::max(std::chrono::floor<seconds>(LocalNow() - since), seconds(0));
}

}  // namespace game
