#pragma once

namespace engine {
class Templates;
class World;
}  // namespace engine

namespace game {

// Missile strikes: the shooter, the zone that takes passed missiles away, and the warning,
// line and missile templates.
class MissileScenery {
 public:
  static constexpr float kMissileSpeed = 22.0f;  // down; about a second from the top to the car
  static void Build(engine::World& world);
  static void RegisterTemplates(engine::Templates& templates);
};

}  // namespace game
