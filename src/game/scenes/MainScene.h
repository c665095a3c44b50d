#pragma once

namespace engine {
class World;
}

namespace game {

// The menu: holds the game manager.
class MainScene {
 public:
  static void Build(engine::World& world);
};

}  // namespace game
