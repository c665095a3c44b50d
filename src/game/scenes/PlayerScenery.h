#pragma once

namespace engine {
class Physics2D;
class Templates;
class World;
}  // namespace engine

namespace game {

class PlayUi;

// The player's side of a run: the eight cars with their gear, the ten drones, the bullet pools
// and the zone beyond the top of the road that takes missed bullets back.
class PlayerScenery {
 public:
  static constexpr float kCarY = -6.0f;
  static constexpr int kCarOrder = 20;
  // Bullets never need to hear about each other.
  static constexpr int kBulletLayer = 9;

  static void Build(engine::World& world, PlayUi& ui);
  static void RegisterTemplates(engine::Templates& templates);
  static void SetUpLayers(engine::Physics2D& physics);
};

}  // namespace game
