#include "game/hud/AdTimer.h"

#include "engine/platform/FindObjectOfType.h"
#include "game/hud/PlayUi.h"

namespace game {

void AdTimer::Start() { playui = engine::FindObjectOfType<PlayUi>(); }

void AdTimer::OnAdTimeOver() {
  if (PlayUi* run = playui.get()) run->OnAdTimeOver();
  gameObject().SetActive(false);
}

}  // namespace game
