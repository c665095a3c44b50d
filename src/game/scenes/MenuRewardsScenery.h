#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MainUi;

// The menu's daily reward (entry button, panel, confirmation) and the key refill timer's label,
// with the behaviours that drive them. Built after the main panel, on the menu's canvas.
class MenuRewardsScenery {
 public:
  static void Build(engine::GameObject* canvas, MainUi& ui);
};

}  // namespace game
