#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The warning panel that announces a boss with its portrait and level, then hides itself.
class BossWarning : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> IncomingDangerEnemyLevelText;
  // The boss portraits; the one announced is shown.
  engine::Ref<engine::GameObject> Tank1, Tank2, Heli, Van;

  bool Showing() const { return gameObject().activeSelf(); }
  void Announce(const std::string& text);
};

}  // namespace game
