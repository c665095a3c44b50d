#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class DemoMode;

// The high-score table: its entry on the main panel and its panel of the ten best runs, each
// row a button that watches its run.
class HighScoresScenery {
 public:
  static void Build(engine::GameObject* canvas, engine::GameObject* mainPanel, DemoMode& demo);
};

}  // namespace game
