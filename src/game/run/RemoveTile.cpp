#include "game/run/RemoveTile.h"

#include "engine/physics/Collider2D.h"
#include "game/core/Names.h"

namespace game {

// The pool recycles its own bottom tile: that is the one that reached the zone.
void RemoveTile::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(tag::Tile)) return;
  if (TilesPooling* pooling = tilespooling.get()) pooling->RearrangeTiles();
}

}  // namespace game
