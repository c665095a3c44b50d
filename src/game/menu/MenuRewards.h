#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/menu/MenuRefs.h"

namespace game {

class MainUi;

// The menu's rewarded videos: a key when play finds none, coins when a purchase lacks them and
// from the menu's FREE COINS.
class MenuRewards : public engine::Behaviour, public MenuRefs {
 public:
  MainUi* menu = nullptr;
  ObjectRef watchVideoPanel, keyRewardedPanel, notRewardedForKeyPanel, NotEnoughCoinsPanel,
      RewardedAdVideoBtn, MainEarnCoins, EarnCoinsPanel, RewardedByAdOrNotPanel;
  TextRef NotEnoughCoinsDesText, RewardedByAdOrNotText;

  MenuRewards();
  // A key by video, offered when play finds no keys.
  void OfferKeyVideo();
  void OpenKeyVideoPanel();
  void CloseKeyVideoPanel();
  void WatchVideoForKey();
  void ShowKeyRewarded();
  void CloseKeyRewarded();
  void NotRewardedForKey();
  void CloseNotRewardedForKey();
  // Coins by video, offered when a purchase lacks coins and from the menu.
  void NotEnoughCash();
  void CloseNotEnoughCoinsPanel();
  void OpenEarnCoinPanel();
  void DoneEarnCoinsPanel();
  void ShowRewardedAdForCoins(int coins);
  engine::Routine CoinsRewardedByAdOrNot(std::string outcome);
};

}  // namespace game
