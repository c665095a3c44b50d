#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MainUi;

// The lucky draw: its entry on the main panel and its panel of nine prizes, with the flashing
// highlights, the marks of prizes won and the two ways to pay for a draw.
class LuckyDrawScenery {
 public:
  static void Build(engine::GameObject* canvas, MainUi& ui);
};

}  // namespace game
