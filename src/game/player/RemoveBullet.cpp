/*
 * Sends a bullet back to the pool its tag names, then reports it as taken if it is no longer
 * active; a bullet with none of the three tags is left as it was.
 */
#include "game/player/RemoveBullet.h"

#include "engine/physics/Collider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "game/core/Names.h"
#include "game/player/BulletPooling.h"

namespace game {

void RemoveBullet::Start() { bulletpooling = engine::FindObjectOfType<BulletPooling>(); }

bool RemoveBullet::TakeBullet(engine::GameObject& bullet) {
  if (bullet.CompareTag(tag::RBullet)) BulletPooling::ReturnRegularBullet(&bullet);
  if (bullet.CompareTag(tag::MBullet)) BulletPooling::ReturnMachineGunBullet(&bullet);
  if (bullet.CompareTag(tag::DBullet)) BulletPooling::ReturnDroneBullet(&bullet);
  return !bullet.activeSelf();
}

}  // namespace game
