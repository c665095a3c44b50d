#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers every scene and resource template of the game with the engine.
class GameScenes {
 public:
  static void Register(engine::Engine& engine);
};

}  // namespace game
