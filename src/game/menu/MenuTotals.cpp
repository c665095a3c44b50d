/*
 * Copies the stored coins, keys and diamonds into the menu's labels and icons.
 */
#include "game/menu/MenuTotals.h"

#include "game/core/Keys.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

void MenuTotals::SetAllTotalCoinTextsOfPanels() {
  ShowStored(MainTotalCoins, key::TotalCoins);
  // The other two labels copy this one's text, so without it they keep what they show.
  if (!MainTotalCoins) return;
  Show(UpgradeTotalCoins, MainTotalCoins->text());
  Show(LuckyDrawTotalCoins, MainTotalCoins->text());
}

void MenuTotals::ShowDiamonds() { ShowStored(diamondtext, key::TotalDiamonds); }

void MenuTotals::ShowKeys() { ShowStored(mainTotalKeys, key::TotalKeys); }

void MenuTotals::ShowKeyIcons(int keys) {
  if (keys < 0) return;
  // With 3 keys, icons 0 to 2 show and 3 and 4 hide.
  for (size_t i = 0; i < KeyIcons.size(); ++i) SetShown(KeyIcons[i], int(i) < keys);
}

}  // namespace game
