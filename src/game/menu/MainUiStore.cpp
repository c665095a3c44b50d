// The menu's store and its video offers.
#include "engine/platform/Api.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/RewardedVideos.h"
#include "game/core/SaturatingAdd.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

// ShowRewardedAdForCoins starts the routine by this name, so the binding must be in place before a
// video ends.
void MainUi::BindStore() { Bind(method::CoinsRewardedByAdOrNot, &MainUi::CoinsRewardedByAdOrNot); }

// The names are not a guide to the figures: the fourth speaks of twenty and twenty-five, but its
// numbers are 25 and 35.
const MainUi::Bundle MainUi::kKeyBundles[9] = {{"buyFivekeysOnTenDiamonds", 5, 5},
                                               {"buyTenkeysOnTwelveDiamonds", 10, 12},
                                               {"buyfifteenkeysOnTwentyDiamonds", 15, 20},
                                               {"buytwentykeysOnTwentyfiveDiamonds", 25, 35},
                                               {"buytwentyfivekeysOnThirtyfiveDiamonds", 30, 45},
                                               {"buythirtykeysOnfourtyDiamonds", 35, 50},
                                               {"buyfourtykeysOnsixtyDiamonds", 50, 70},
                                               {"buysixtykeysOneightyDiamonds", 60, 80},
                                               {"buyEightykeysOnOneTwentyDiamonds", 80, 100}};

const MainUi::Bundle MainUi::kCoinBundles[9] = {
    {"buyFiveCoinsForFiveDiamonds", 5, 500},     {"buyOneCoinsFOrTenDiamonds", 10, 1000},
    {"buy2CoinsForFifteenDiamonds", 15, 2000},   {"buyThreeCoinsForTwentyFiveDiamonds", 25, 3000},
    {"buyFourCOinsForThirtyDiamonds", 30, 4000}, {"buyFiveCOinsForthirtyFiveDiamonds", 35, 5000},
    {"buySevenCoinsForFiftyDiamonds", 50, 7000}, {"buyEightCoinsForSixtyDiamonds", 60, 8000},
    {"buyOneHKForEightyDiamonds", 80, 10000}};

// [SECTION] Store

void MainUi::OpenBuyKeysPanel() { SetShown(buyKeysPanel, true); }

void MainUi::CloseBuyKeysPanel() { SetShown(buyKeysPanel, false); }

void MainUi::OpenBuyCoinsPanel() { SetShown(buyCoinsPanel, true); }

void MainUi::CloseBuyCoinsPanel() { SetShown(buyCoinsPanel, false); }

// Trades diamonds for an amount added to the total under totalKey, and returns whether it went
// through so that the caller can redraw that total. A price of 12 is met by exactly 12 diamonds;
// with 11 nothing is written, and the refusal sound and panel follow.
bool MainUi::Buy(const Bundle& bundle, const char* totalKey) {
  engine::SettingsStore& store = engine::Settings();
  const int diamonds = store.GetInt(key::TotalDiamonds);
  const bool affordable = diamonds >= bundle.diamonds;
  if (affordable) {
    // Both totals change in one write, so a purchase is never half stored.
    store.Batch([&] {
      // The addition saturates, so a very large total stops at the limit and does not wrap to a
      // negative one.
      store.SetInt(totalKey, SaturatingAdd(store.GetInt(totalKey), bundle.amount));
      store.SetInt(key::TotalDiamonds, diamonds - bundle.diamonds);
    });
    totals->ShowDiamonds();
  }
  PlayPurchaseSound(affordable);
  if (!affordable) NotEnoughDiamonds();
  return affordable;
}

// One source plays both sounds, so the clip is swapped before Play.
void MainUi::PlayPurchaseSound(bool bought) {
  if (engine::AudioSource* sound = PurchaseAudioSource.get()) {
    sound->clip = bought ? BuyClip : NotBuyClip;
    sound->Play();
  }
}

void MainUi::BuyKeys(const Bundle& bundle) {
  if (Buy(bundle, key::TotalKeys)) totals->ShowKeys();
}

void MainUi::BuyCoins(const Bundle& bundle) {
  if (Buy(bundle, key::TotalCoins)) ShowStored(totals->MainTotalCoins, key::TotalCoins);
}

// [SECTION] Rewarded videos

void MainUi::OfferKeyVideo() {
  // The video offer takes the place of the panel that OnPlayPressed opens when no key is left.
  SetShown(keyBuysWhenPlayUnable, false);
  SetShown(watchVideoPanel, true);
}

void MainUi::OpenKeyVideoPanel() { SetShown(watchVideoPanel, true); }

void MainUi::CloseKeyVideoPanel() { SetShown(watchVideoPanel, false); }

// The callback may come after the menu has gone, so it gets the menu as a pointer that can be
// null. Only a video watched to its end earns the key.
void MainUi::WatchVideoForKey() {
  RewardedVideos::Show(*this, [](MainUi* menu, engine::AdResult result) {
    if (result != engine::AdResult::Finished) {
      if (menu) menu->NotRewardedForKey();
      return;
    }
    // The key is added before the null check, so a finished video pays even when there is no menu
    // left to show it.
    RewardedVideos::AddKey();
    if (!menu) return;
    menu->totals->ShowKeys();
    menu->totals->ShowKeyIcons(engine::Settings().GetInt(key::TotalKeys));
    menu->CloseKeyVideoPanel();
    menu->ShowKeyRewarded();
  });
}

void MainUi::ShowKeyRewarded() { SetShown(keyRewardedPanel, true); }

void MainUi::CloseKeyRewarded() { SetShown(keyRewardedPanel, false); }

void MainUi::NotRewardedForKey() { SetShown(notRewardedForKeyPanel, true); }

void MainUi::CloseNotRewardedForKey() { SetShown(notRewardedForKeyPanel, false); }

// The text and the button must agree: once the session's coin video has been rewarded, neither
// offers it again.
void MainUi::NotEnoughCash() {
  const bool offerVideo = !GameManager::session.RewardedForAdMain;
  Show(NotEnoughCoinsDesText,
       offerVideo ? "play more or watch video\nto get coins" : "play more or collect more\ncoins");
  SetShown(RewardedAdVideoBtn, offerVideo);
  SetShown(NotEnoughCoinsPanel, true);
}

void MainUi::CloseNotEnoughCoinsPanel() { SetShown(NotEnoughCoinsPanel, false); }

void MainUi::NotEnoughDiamonds() { SetShown(NotEnoughDiamondsPanel, true); }

void MainUi::CloseNotEnoughDiamondsPanel() { SetShown(NotEnoughDiamondsPanel, false); }

void MainUi::OpenEarnCoinPanel() { SetShown(EarnCoinsPanel, true); }

void MainUi::DoneEarnCoinsPanel() { SetShown(EarnCoinsPanel, false); }

void MainUi::ShowRewardedAdForCoins(int coins) {
  // Kept in the session because the payment may happen without a menu, and the result text reads
  // the amount from there.
  GameManager::session.AdCoins = coins;
  RewardedVideos::Show(*this, [](MainUi* menu, engine::AdResult result) {
    const bool finished = result == engine::AdResult::Finished;
    if (menu) {
      // With a menu present the routine both pays and reports. The branch below pays by itself
      // when the menu has gone, so a finished video is paid once in either case.
      menu->StartCoroutine(method::CoinsRewardedByAdOrNot,
                           std::string(finished ? "Rewarded" : "NotRewarded"));
    } else if (finished) {
      RewardedVideos::PayAdCoins();
    }
  });
}

// Any outcome other than "Rewarded" pays nothing and shows the video as not available, which
// includes a video broken off early.
engine::Routine MainUi::CoinsRewardedByAdOrNot(std::string outcome) {
  if (outcome == "Rewarded") {
    RewardedVideos::PayAdCoins();
    totals->SetAllTotalCoinTextsOfPanels();
    Show(RewardedByAdOrNotText,
         "coins " + std::to_string(GameManager::session.AdCoins) + " rewarded");
    // Hidden before CloseUpRows, which checks whether this button is active: WATCH BEST then moves
    // from x 430 to 30.
    SetShown(MainEarnCoins, false);
    CloseUpRows();
    SetShown(EarnCoinsPanel, false);
  } else {
    Show(RewardedByAdOrNotText, "video is not\navailable");
  }
  SetShown(NotEnoughCoinsPanel, false);
  SetShown(RewardedByAdOrNotPanel, true);
  // Real time, so the message closes after three seconds whatever the game's time scale.
  co_await engine::WaitForSecondsRealtime{3.0};
  SetShown(RewardedByAdOrNotPanel, false);
}

}  // namespace game
