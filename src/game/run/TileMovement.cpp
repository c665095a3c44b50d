/*
 * Sets the tile's downward velocity at each physics step, reading the boost flag afresh so a
 * change takes effect at the next step.
 */
#include "game/run/TileMovement.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace game {

void TileMovement::Start() { rb2d = gameObject().GetComponent<engine::Rigidbody2D>(); }

void TileMovement::FixedUpdate() {
  if (!rb2d) return;
  rb2d->velocity = {0.0f, GameManager::session.BoostIsOn ? -RoadSpeed::kBoost : -speed};
}

}  // namespace game
