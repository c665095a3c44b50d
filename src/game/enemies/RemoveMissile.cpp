/*
 * Destroys objects tagged as missiles when they enter this trigger, and leaves everything else
 * alone.
 */
#include "game/enemies/RemoveMissile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"

namespace game {

void RemoveMissile::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag(tag::Missile)) engine::Destroy(&other.gameObject());
}

}  // namespace game
