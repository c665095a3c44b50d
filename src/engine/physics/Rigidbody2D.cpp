/*
 * Writes a new position to the transform, to the cached value and, when physics_ is set, to the
 * Box2D body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Rigidbody2D::MovePosition(glm::vec2 position) { Place(position); }

void Rigidbody2D::SetPosition(glm::vec2 position) {
  Place(position);
  previous_ = position;
}

void Rigidbody2D::Place(glm::vec2 position) {
  Transform& t = transform();
  t.SetPosition(glm::vec3(position, t.position().z));
  position_ = position;
  // Must follow the transform write, since the sync compares against the transform.
  if (physics_) physics_->SyncBody(*body_);
}

}  // namespace engine
