#include "game/player/RemoveBullet.h"

#include "engine/physics/Collider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "game/core/Names.h"
#include "game/player/BulletPooling.h"

namespace game {

void RemoveBullet::Start() { bulletpooling = engine::FindObjectOfType<BulletPooling>(); }

void RemoveBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& bullet = other.gameObject();
  if (bullet.CompareTag(tag::RBullet)) BulletPooling::ReturnRegularBullet(&bullet);
  if (bullet.CompareTag(tag::MBullet)) BulletPooling::ReturnMachineGunBullet(&bullet);
  if (bullet.CompareTag(tag::DBullet)) BulletPooling::ReturnDroneBullet(&bullet);
}

}  // namespace game
