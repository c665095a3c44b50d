/*
 * Queues its object's destruction once, with DestroyTime as the delay.
 */
#include "game/pickups/AutoDestroy.h"

#include "engine/platform/Api.h"

namespace game {

void AutoDestroy::Start() { engine::Destroy(&gameObject(), DestroyTime); }

}  // namespace game
