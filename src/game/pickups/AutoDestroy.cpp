#include "game/pickups/AutoDestroy.h"

#include "engine/core/Api.h"

namespace game {

void AutoDestroy::Start() { engine::Destroy(&gameObject(), DestroyTime); }

}  // namespace game
