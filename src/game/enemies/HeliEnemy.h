#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/BossEnemy.h"

namespace game {

// The attack helicopter: a volley of two missiles from its wing pods.
class HeliEnemy : public BossEnemy {
 public:
  engine::Ref<engine::GameObject> HeliMissileLeft, HeliMissileRight;
  engine::Ref<engine::GameObject> HeliMissileLaunchPointLeft, HeliMissileLaunchPointRight;

  HeliEnemy() { FireRate = 3; }
  void FireTankBullet() override;

 protected:
  const Kind* kind() const override;
};

}  // namespace game
