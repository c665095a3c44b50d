#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class PlayUi;

// The run's screen: HUD, steering slider, pause panel, tutorial, no-keys panel and game-over
// screen, wired to the run controller.
class PlayHud {
 public:
  static void Build(engine::World& world, PlayUi& ui);
};

}  // namespace game
