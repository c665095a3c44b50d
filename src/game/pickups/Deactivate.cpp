/*
 * Switches the object off rather than destroying it, so it can be shown again.
 */
#include "game/pickups/Deactivate.h"

#include "engine/core/GameObject.h"

namespace game {

void Deactivate::OnAnimationEnd() { gameObject().SetActive(false); }

}  // namespace game
