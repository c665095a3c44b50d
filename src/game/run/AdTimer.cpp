/*
 * Tells the run's PlayUi, if there is one, that the ad countdown ended, then hides its own object.
 */
#include "game/run/AdTimer.h"

#include "engine/core/Api.h"
#include "game/run/PlayUi.h"

namespace game {

void AdTimer::Start() { playui = engine::FindObjectOfType<PlayUi>(); }

void AdTimer::OnAdTimeOver() {
  if (PlayUi* run = playui.get()) run->OnAdTimeOver();
  gameObject().SetActive(false);
}

}  // namespace game
