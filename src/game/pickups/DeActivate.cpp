/*
 * Deactivates its own object on request, without destroying it.
 */
#include "game/pickups/DeActivate.h"

#include "engine/core/GameObject.h"

namespace game {

void DeActivate::OffAnim() { gameObject().SetActive(false); }

}  // namespace game
