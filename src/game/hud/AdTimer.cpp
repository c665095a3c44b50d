/*
 * Passes the countdown's end to the ContinueOffer, if there is one, then hides its own object.
 */
#include "game/hud/AdTimer.h"

#include "engine/platform/FindObjectOfType.h"
#include "game/hud/ContinueOffer.h"

namespace game {

void AdTimer::Start() { offer = engine::FindObjectOfType<ContinueOffer>(); }

void AdTimer::OnAdTimeOver() {
  if (ContinueOffer* shown = offer.get()) shown->OnAdTimeOver();
  gameObject().SetActive(false);
}

}  // namespace game
