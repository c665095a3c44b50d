#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/player/BulletTarget.h"

namespace game {

class RunState;

// What the tanks, the van and the helicopter have in common: strength from their own boss level,
// a firing rhythm, damage from the player's projectiles, and a death that rains coins and hands
// the road back to the traffic.
class BossEnemy : public BulletTarget {
 public:
  // A boss's place in the cycle: the key of its level, the boss that comes after it, and its
  // health at levels 1 to 4 and beyond.
  struct Kind {
    const char* levelKey;
    const char* next;
    std::array<int, 5> health;
  };

  int EnemyMaxHealth = 100;
  int FireRate = 5;
  engine::Ref<engine::Slider> EnemyHealth;
  engine::Ref<RunState> run;

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  bool TakeBullet(engine::GameObject& bullet) override;
  engine::Routine FireAfter(int InitialWaitTime);
  virtual void FireTankBullet() = 0;

  // Damage a projectile with this tag does to a boss, for the drone owned; 0 for anything else.
  static int DamageOf(const std::string& projectileTag, int drone);

 protected:
  BossEnemy();
  // Null for a boss outside the cycle, which keeps its scene values and advances nothing.
  virtual const Kind* kind() const = 0;
  // Runs first on the first frame.
  virtual void PrepareFight() {}

 private:
  void BeginFight();
  void SetStrength();
  void Die(bool byRegularBullet);
  void RainDrops(const glm::vec3& at);

  bool fought_ = false;
  // Beaten: it takes no more hits and goes once this frame's routines have run, so that a shot
  // due in the frame of the killing hit still leaves.
  bool beaten_ = false;
};

}  // namespace game
