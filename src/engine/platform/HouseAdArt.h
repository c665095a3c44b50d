#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace engine {

// The promoted sibling game's app icon: a ringed planet on a night sky, drawn once.
class HouseAdArt {
 public:
  static std::shared_ptr<Sprite> Icon();
};

}  // namespace engine
