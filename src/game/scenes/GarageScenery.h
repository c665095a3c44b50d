#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MainUi;

// The garage panel of the menu: the car and drone showcases with their buy-or-select buttons,
// the tabs between them, and the paint shop.
class GarageScenery {
 public:
  static void Build(engine::GameObject* canvas, MainUi& ui);
  // What the garage calls each car: car n is element n - 1.
  static std::vector<std::string> CarNames();
};

}  // namespace game
