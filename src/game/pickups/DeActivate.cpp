#include "game/pickups/DeActivate.h"

#include "engine/core/GameObject.h"

namespace game {

DeActivate::DeActivate() { Bind("OffAnim", &DeActivate::OffAnim); }

void DeActivate::OffAnim() { gameObject().SetActive(false); }

}  // namespace game
