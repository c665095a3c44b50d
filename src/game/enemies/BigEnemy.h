#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/BossEnemy.h"

namespace game {

class LookAtPlayer;

// A tank or the military van: one shell at a time from its turret, which leans towards the car.
// Which boss it is, is told by its object's name.
class BigEnemy : public BossEnemy {
 public:
  engine::Ref<engine::GameObject> TankBullet;
  engine::Ref<engine::GameObject> TankMuzzle;  // the muzzle
  engine::Ref<engine::GameObject> rotation;    // the turret
  engine::Ref<LookAtPlayer> lookatplayer;

  void FireTankBullet() override;

 protected:
  const Kind* kind() const override;
  // A tank or van takes the road back from a running boost.
  void PrepareFight() override;
};

}  // namespace game
