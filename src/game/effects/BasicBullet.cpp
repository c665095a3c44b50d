#include "game/effects/BasicBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"

namespace game {

void BasicBullet::Start() {
  // A unit mass: the step's change of velocity is the force times the step.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
    body->velocity += glm::vec2(Vec) * engine::Time::fixedDeltaTime;
  }
}

void BasicBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(tag::Bullet)) engine::Destroy(&gameObject());
}

}  // namespace game
