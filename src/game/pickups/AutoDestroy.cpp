/*
 * Schedules its object's removal DestroyTime after Start.
 */
#include "game/pickups/AutoDestroy.h"

#include "engine/platform/ObjectCalls.h"

namespace game {

void AutoDestroy::Start() { engine::Destroy(&gameObject(), DestroyTime); }

}  // namespace game
