#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "game/menu/MenuRefs.h"

namespace game {

// The coins, keys and diamonds the menu's panels show, and the key icons.
class MenuTotals : public engine::Behaviour, public MenuRefs {
 public:
  TextRef MainTotalCoins, UpgradeTotalCoins, LuckyDrawTotalCoins, mainTotalKeys, diamondtext;
  std::array<ObjectRef, 5> KeyIcons;

  void SetAllTotalCoinTextsOfPanels();
  void ShowDiamonds();
  void ShowKeys();
  // More than four keys show all five icons, fewer show one icon per key; a negative count
  // leaves the icons as they are.
  void ShowKeyIcons(int keys);
};

}  // namespace game
