#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MainUi;

// The garage's upgrades: the weapon and armour entries of the upgrade list with their
// sub-menus, the guns worn by the garage's cars, and the pickups tab with its description
// panels. Built into the garage panel once its car container and upgrade list exist.
class UpgradeScenery {
 public:
  static void Build(engine::GameObject* garagePanel, MainUi& ui);
};

}  // namespace game
