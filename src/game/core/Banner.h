#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace game {

// The banner of the menu and of a run: shown as soon as the ad service has it ready.
class Banner {
 public:
  // Asks every half second (game time) until the placement is ready, then shows it.
  static engine::Routine ShowWhenReady(std::string placement);
};

}  // namespace game
