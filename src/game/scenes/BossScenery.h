#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

class EnemyVehiclePooling;

// The four bosses, hidden above the road until the spawner calls one: the two tanks and the van
// with their turrets and shells, the helicopter with its two missiles, each with a health bar
// under the HUD.
class BossScenery {
 public:
  static constexpr float kShellSpeed = 15.0f;
  static constexpr float kHeliMissileSpeed = 11.0f;
  static void Build(engine::World& world, EnemyVehiclePooling& spawner);
};

}  // namespace game
