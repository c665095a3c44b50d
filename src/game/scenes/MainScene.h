#pragma once

namespace engine {
class World;
}

namespace game {

// The menu: holds the game manager.
class MainScene {
 public:
  static void Build(engine::World& world);
  // The game manager with its music. Every scene that can start the app places one; a copy
  // that finds a manager already alive removes itself.
  static void BuildGameManager(engine::World& world);
};

}  // namespace game
