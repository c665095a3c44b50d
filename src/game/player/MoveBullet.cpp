/*
 * Moves the bullet one fixed step, then tests its turned box against the targets in order until
 * one takes it. A target that refuses the bullet does not end the search, so a later one may still
 * take it.
 */
#include "game/player/MoveBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/BulletPooling.h"
#include "game/player/BulletTarget.h"

namespace game {

void MoveBullet::FixedUpdate() {
  engine::Transform& at = transform();
  // At speed 15 and a step of 0.02 seconds the bullet moves 0.3 units, less than its box height of
  // 0.6, so successive boxes overlap and leave no gap.
  at.SetPosition(at.position() + at.up() * (BulletSpeed * engine::Time::fixedDeltaTime));
  const glm::vec3 centre = at.position();
  const float angle = at.angleZ();
  const BulletPooling* pools = BulletPooling::instance.get();
  // By index: a hit may make new objects, targets among them.
  const std::vector<BulletTarget*>& targets = pools ? pools->Targets() : BulletTarget::All();
  for (size_t i = 0; i < targets.size(); ++i) {
    const engine::Collider2D* box = targets[i]->Hitbox();
    if (box && box->TouchesBox({centre.x, centre.y}, HitBox, angle) &&
        targets[i]->TakeBullet(gameObject())) {
      return;
    }
  }
}

}  // namespace game
