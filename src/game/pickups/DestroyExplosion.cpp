/*
 * Binds Expire to a name in the constructor, so that Start can schedule it by that name to destroy
 * the object.
 */
#include "game/pickups/DestroyExplosion.h"

#include "engine/platform/ObjectCalls.h"
#include "game/core/Names.h"

namespace game {

DestroyExplosion::DestroyExplosion() { Bind(method::Des, &DestroyExplosion::Expire); }

void DestroyExplosion::Start() { Invoke(method::Des, 1.0f); }

void DestroyExplosion::Expire() { engine::Destroy(&gameObject()); }

}  // namespace game
