#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MainUi;

// The menu's store and video offers: the key and coin stores opened from the totals, the free
// coins entry, the offer of a key by video, and the panels that report how a video went.
class MenuStoreScenery {
 public:
  static constexpr int kVideoCoins = 100;  // what one coin video pays
  static void Build(engine::GameObject* canvas, MainUi& ui);
};

}  // namespace game
