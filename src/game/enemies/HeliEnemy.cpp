/*
 * Gives BossEnemy the helicopter's data through kind() and fires by reusing two missile objects,
 * each moved to its launch point and switched on.
 */
#include "game/enemies/HeliEnemy.h"

#include "game/core/Keys.h"

namespace game {

namespace {

const BossEnemy::Kind kHelicopter{key::HelicopterLevel, "Van", {400, 600, 800, 1000, 1500}};

void Launch(engine::GameObject* missile, engine::GameObject* from) {
  if (missile && from) missile->transform().SetPosition(from->transform().position());
}

}  // namespace

const BossEnemy::Kind* HeliEnemy::kind() const { return &kHelicopter; }

void HeliEnemy::FireTankBullet() {
  Launch(HeliMissileLeft.get(), HeliMissileLaunchPointLeft.get());
  Launch(HeliMissileRight.get(), HeliMissileLaunchPointRight.get());
  // Shown only after both are placed, so neither appears where it last was.
  if (HeliMissileLeft) HeliMissileLeft->SetActive(true);
  if (HeliMissileRight) HeliMissileRight->SetActive(true);
}

}  // namespace game
