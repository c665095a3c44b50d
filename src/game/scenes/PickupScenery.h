#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MainUi;

// The garage's pickups tab: a row per pickup with its level, bar and buy button, and the panel
// that tells what the pickup does.
class PickupScenery {
 public:
  static void Build(engine::GameObject* garagePanel, MainUi& ui);
};

}  // namespace game
