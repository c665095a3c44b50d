/*
 * Fills in what the shared boss fight leaves open for the tanks and the van: their place in the
 * cycle, the preparation and the shot. The object's name selects the kind, and the base class
 * reads it for strength at the start and for progress at death.
 */
#include "game/enemies/BigEnemy.h"

#include "engine/platform/FindObjectOfType.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/enemies/LookAtPlayer.h"
#include "game/pickups/Boost.h"

namespace game {

namespace {

const BossEnemy::Kind kTank1{key::Tank1Level, "Tank2", {300, 600, 900, 1500, 2500}};
const BossEnemy::Kind kTank2{key::Tank2Level, "Helicopter", {500, 1000, 1500, 2000, 2500}};
const BossEnemy::Kind kVan{key::VanLevel, "Tank1", {400, 800, 1200, 1600, 2000}};

}  // namespace

// An unknown name gives null, and the fight then keeps the health and firing rate already set.
const BossEnemy::Kind* BigEnemy::kind() const {
  const std::string& name = gameObject().name;
  if (name == obj::BigEnemyTank1) return &kTank1;
  if (name == obj::BigEnemyTank2) return &kTank2;
  if (name == obj::BigEnemyVan) return &kVan;
  return nullptr;
}

void BigEnemy::PrepareFight() {
  if (Boost* boost = engine::FindObjectOfType<Boost>()) boost->Expire();
  if (!lookatplayer) lookatplayer = gameObject().GetComponentInChildren<LookAtPlayer>();
}

void BigEnemy::FireTankBullet() {
  // One shell object serves every shot, so firing while it is still out brings it back to the
  // muzzle.
  engine::GameObject* shell = TankBullet.get();
  if (!shell) return;
  shell->SetActive(true);
  if (lookatplayer) lookatplayer->IsFollowingPlayer = false;
  if (TankMuzzle) shell->transform().SetPosition(TankMuzzle->transform().position());
  if (rotation) {
    shell->transform().SetRotation(rotation->transform().rotation() *
                                   glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
  }
  shell->SetActive(true);
  if (lookatplayer) lookatplayer->IsFollowingPlayer = true;
}

}  // namespace game
