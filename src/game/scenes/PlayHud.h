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
  // Canvas y of the bottom of the HUD's top bar: the road below it is open.
  static constexpr float kTopBarBottom = 340.0f;

  static void Build(engine::World& world, PlayUi& ui);
};

}  // namespace game
