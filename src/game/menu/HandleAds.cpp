#include "game/menu/HandleAds.h"

#include "engine/core/Api.h"
#include "game/core/Names.h"

namespace game {

HandleAds::HandleAds() { Bind(menu::LetsGo, &HandleAds::LetsGo); }

void HandleAds::LetsGo() {
  if (InstructionsPanel) InstructionsPanel->SetActive(false);
  engine::Settings().SetString("IsMainTutorial", "No");
}

}  // namespace game
