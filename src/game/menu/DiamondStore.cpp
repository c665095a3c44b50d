/*
 * Trades diamonds for keys or coins at the prices of two fixed tables. BuyKeys and BuyCoins both
 * go through Buy, which checks the diamonds, stores both totals and plays the sound; the caller
 * then refreshes the total that grew. A refused purchase changes no total and opens the notice
 * instead. The menu pointer must be set before a purchase can go through.
 */
#include "game/menu/DiamondStore.h"

#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/SaturatingAdd.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

// The numbers are diamonds, then keys: the fourth bundle takes 25 diamonds and adds 35 keys.
const DiamondStore::Bundle DiamondStore::kKeyBundles[9] = {
    {"buyFivekeysOnTenDiamonds", 5, 5},
    {"buyTenkeysOnTwelveDiamonds", 10, 12},
    {"buyfifteenkeysOnTwentyDiamonds", 15, 20},
    {"buytwentykeysOnTwentyfiveDiamonds", 25, 35},
    {"buytwentyfivekeysOnThirtyfiveDiamonds", 30, 45},
    {"buythirtykeysOnfourtyDiamonds", 35, 50},
    {"buyfourtykeysOnsixtyDiamonds", 50, 70},
    {"buysixtykeysOneightyDiamonds", 60, 80},
    {"buyEightykeysOnOneTwentyDiamonds", 80, 100}};

// Here the last number is coins. The rate varies, 10 diamonds bringing 1000 but 15 bringing 2000,
// so amounts cannot be worked out from prices.
const DiamondStore::Bundle DiamondStore::kCoinBundles[9] = {
    {"buyFiveCoinsForFiveDiamonds", 5, 500},     {"buyOneCoinsFOrTenDiamonds", 10, 1000},
    {"buy2CoinsForFifteenDiamonds", 15, 2000},   {"buyThreeCoinsForTwentyFiveDiamonds", 25, 3000},
    {"buyFourCOinsForThirtyDiamonds", 30, 4000}, {"buyFiveCOinsForthirtyFiveDiamonds", 35, 5000},
    {"buySevenCoinsForFiftyDiamonds", 50, 7000}, {"buyEightCoinsForSixtyDiamonds", 60, 8000},
    {"buyOneHKForEightyDiamonds", 80, 10000}};

void DiamondStore::OpenBuyKeysPanel() { SetShown(buyKeysPanel, true); }

void DiamondStore::CloseBuyKeysPanel() { SetShown(buyKeysPanel, false); }

void DiamondStore::OpenBuyCoinsPanel() { SetShown(buyCoinsPanel, true); }

void DiamondStore::CloseBuyCoinsPanel() { SetShown(buyCoinsPanel, false); }

bool DiamondStore::Buy(const Bundle& bundle, const char* totalKey) {
  engine::SettingsStore& store = engine::Settings();
  const int diamonds = store.GetInt(key::TotalDiamonds);
  // An exact match is enough: 10 diamonds buy a 10-diamond bundle and leave 0, and the total
  // cannot go negative below.
  const bool affordable = diamonds >= bundle.diamonds;
  if (affordable) {
    // Both totals change in one write, so a purchase is never half stored.
    store.Batch([&] {
      store.SetInt(totalKey, SaturatingAdd(store.GetInt(totalKey), bundle.amount));
      store.SetInt(key::TotalDiamonds, diamonds - bundle.diamonds);
    });
    // Comes after the batch, when the new total is already stored.
    menu->totals->ShowDiamonds();
  }
  PlayPurchaseSound(affordable);
  if (!affordable) NotEnoughDiamonds();
  return affordable;
}

// Both outcomes share one source, so the clip is chosen before Play. With no source, the purchase
// simply goes on in silence.
void DiamondStore::PlayPurchaseSound(bool bought) {
  if (engine::AudioSource* sound = PurchaseAudioSource.get()) {
    sound->clip = bought ? BuyClip : NotBuyClip;
    sound->Play();
  }
}

void DiamondStore::BuyKeys(const Bundle& bundle) {
  // Buy refreshes only the diamonds on screen, so the keys are shown here, and only when some were
  // added.
  if (Buy(bundle, key::TotalKeys)) menu->totals->ShowKeys();
}

void DiamondStore::BuyCoins(const Bundle& bundle) {
  if (Buy(bundle, key::TotalCoins)) ShowStored(menu->totals->MainTotalCoins, key::TotalCoins);
}
void DiamondStore::NotEnoughDiamonds() { SetShown(NotEnoughDiamondsPanel, true); }

void DiamondStore::CloseNotEnoughDiamondsPanel() { SetShown(NotEnoughDiamondsPanel, false); }

}  // namespace game
