#pragma once

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class BossEnemy;
class EnemyVehicle;
class PlayerManager;

// The built-in player for --autoplay: it holds the steering slider, steers into the lane with
// the most room ahead, and on the game-over screen plays again while keys last, then goes home
// and waits there for the key timer before it plays on.
// Everything goes through the event system, the same path a player's input takes.
class AutoPilot : public engine::Behaviour {
 public:
  static inline bool enabled = false;

  void Start() override;

 private:
  struct Obstacle {
    glm::vec2 at;
    float halfWidth;
  };

  // Finds, once the scene is built, the scene objects it watches: the controls it presses, the
  // steering, the car, the bosses and the pooled traffic.
  void LookAround();
  bool Shown(const std::string& name) const;
  void Drive();
  void Steer();
  // What is on the road this frame: traffic, hurdles, missiles and boss fire.
  void SeeObstacles(float carY);
  // How far ahead lane x is free of the obstacles seen.
  float RoomAhead(float x, float carY) const;
  static glm::vec2 WhereItCrosses(const engine::GameObject& shot, glm::vec2 at, float carY);

  bool waitingForKey_ = false;  // the no-keys panel was put away: play only once a key comes
  std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> controls_;
  std::vector<engine::Ref<engine::Slider>> steering_;
  std::vector<engine::Ref<PlayerManager>> cars_;
  std::vector<engine::Ref<BossEnemy>> bosses_;
  std::vector<engine::Ref<EnemyVehicle>> vehicles_;
  std::vector<Obstacle> obstacles_;
};

}  // namespace game
