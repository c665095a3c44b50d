/*
 * Tracks when a collider is alive and, once it is registered, has the physics add or remove its
 * fixture.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"

namespace engine {

void Collider2D::OnEnable() {
  live_ = true;
  ++lives_;
  if (physics_) physics_->AttachFixture(*this);
}

void Collider2D::OnDisable() {
  live_ = false;
  if (physics_) physics_->DetachFixture(*this);
}

}  // namespace engine
