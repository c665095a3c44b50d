/*
 * Sets the velocity anew in each physics step, so a bullet's angle decides its course.
 */
#include "game/player/MoveBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void MoveBullet::FixedUpdate() {
  glm::vec2 up(transform().up());
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>())
    body->velocity = up * BulletSpeed;
}

}  // namespace game
