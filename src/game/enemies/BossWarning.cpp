/*
 * Sets the text before showing the panel, and leaves the portraits as they are.
 */
#include "game/enemies/BossWarning.h"

namespace game {

void BossWarning::Announce(const std::string& text) {
  if (IncomingDangerEnemyLevelText) IncomingDangerEnemyLevelText->SetText(text);
  gameObject().SetActive(true);
}

}  // namespace game
