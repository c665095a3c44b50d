/*
 * Runs the menu's panels around rewarded videos and hands out what a finished video earns. Each
 * video ends in a callback whose controller pointer may be null, so the reward never depends on
 * the panels still being there. A key is granted in the callback itself, while coins go through a
 * coroutine that pays, shows the result and hides it again. The coin amount travels in
 * GameManager::session.AdCoins, set before the video starts.
 */
#include "game/menu/MenuRewards.h"

#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/RewardedVideos.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

MenuRewards::MenuRewards() {
  // ShowRewardedAdForCoins starts the coroutine by this name, so the binding has to exist first.
  Bind(method::CoinsRewardedByAdOrNot, &MenuRewards::CoinsRewardedByAdOrNot);
}

void MenuRewards::OfferKeyVideo() {
  SetShown(menu->keyBuysWhenPlayUnable, false);
  SetShown(watchVideoPanel, true);
}

void MenuRewards::OpenKeyVideoPanel() { SetShown(watchVideoPanel, true); }

void MenuRewards::CloseKeyVideoPanel() { SetShown(watchVideoPanel, false); }

void MenuRewards::WatchVideoForKey() {
  RewardedVideos::Show(*this, [](MenuRewards* rewards, engine::AdResult result) {
    if (result != engine::AdResult::Finished) {
      if (rewards) rewards->NotRewardedForKey();
      return;
    }
    // Granted before the null check, so a finished video still earns its key when no controller is
    // left to show it.
    RewardedVideos::AddKey();
    if (!rewards) return;
    rewards->menu->totals->ShowKeys();
    rewards->menu->totals->ShowKeyIcons(engine::Settings().GetInt(key::TotalKeys));
    rewards->CloseKeyVideoPanel();
    rewards->ShowKeyRewarded();
  });
}

void MenuRewards::ShowKeyRewarded() { SetShown(keyRewardedPanel, true); }

void MenuRewards::CloseKeyRewarded() { SetShown(keyRewardedPanel, false); }

void MenuRewards::NotRewardedForKey() { SetShown(notRewardedForKeyPanel, true); }

void MenuRewards::CloseNotRewardedForKey() { SetShown(notRewardedForKeyPanel, false); }

void MenuRewards::NotEnoughCash() {
  // One flag drives both the text and the button, so the text mentions a video only when the
  // button is shown.
  const bool offerVideo = !GameManager::session.RewardedForAdMain;
  Show(NotEnoughCoinsDesText,
       offerVideo ? "play more or watch video\nto get coins" : "play more or collect more\ncoins");
  SetShown(RewardedAdVideoBtn, offerVideo);
  SetShown(NotEnoughCoinsPanel, true);
}

void MenuRewards::CloseNotEnoughCoinsPanel() { SetShown(NotEnoughCoinsPanel, false); }

void MenuRewards::OpenEarnCoinPanel() { SetShown(EarnCoinsPanel, true); }

void MenuRewards::DoneEarnCoinsPanel() { SetShown(EarnCoinsPanel, false); }

void MenuRewards::ShowRewardedAdForCoins(int coins) {
  // The callback receives only the ad's result, so the amount is stored here for the result text
  // to read later.
  GameManager::session.AdCoins = coins;
  RewardedVideos::Show(*this, [](MenuRewards* rewards, engine::AdResult result) {
    const bool finished = result == engine::AdResult::Finished;
    if (rewards) {
      rewards->StartCoroutine(method::CoinsRewardedByAdOrNot,
                              std::string(finished ? "Rewarded" : "NotRewarded"));
    } else if (finished) {
      // Without a controller there is no coroutine to pay, so the payment happens here; a finished
      // video takes exactly one of the two ways.
      RewardedVideos::PayAdCoins();
    }
  });
}

engine::Routine MenuRewards::CoinsRewardedByAdOrNot(std::string outcome) {
  // Anything but this exact string counts as not rewarded.
  if (outcome == "Rewarded") {
    RewardedVideos::PayAdCoins();
    menu->totals->SetAllTotalCoinTextsOfPanels();
    Show(RewardedByAdOrNotText,
         "coins " + std::to_string(GameManager::session.AdCoins) + " rewarded");
    SetShown(MainEarnCoins, false);
    menu->CloseUpRows();
    SetShown(EarnCoinsPanel, false);
  } else {
    Show(RewardedByAdOrNotText, "video is not\navailable");
  }
  // Closed on either outcome, whereas EarnCoinsPanel closes only after a payment and otherwise
  // stays open under the message.
  SetShown(NotEnoughCoinsPanel, false);
  SetShown(RewardedByAdOrNotPanel, true);
  co_await engine::WaitForSecondsRealtime{3.0};
  SetShown(RewardedByAdOrNotPanel, false);
}

}  // namespace game
