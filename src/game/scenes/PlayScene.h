#pragma once

namespace engine {
class World;
}

namespace game {

// A run: the road, the car, the traffic and the HUD.
class PlayScene {
 public:
  static void Build(engine::World& world);
};

}  // namespace game
