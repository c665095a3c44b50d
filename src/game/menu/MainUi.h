#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The controller of the menu: rebuilds the menu from the saved state and the global flags on
// every load, and handles play, the settings panel, the totals and the banner. The scene wires
// every button, slider and panel of the menu to it.
class MainUi : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;
  using SliderRef = engine::Ref<engine::Slider>;

  // Panels.
  ObjectRef MainPanel, SettingsPanel, UpgradePopUpPanel, InstructionsPanel, keyBuysWhenPlayUnable;
  TextRef InstructionsDesText;
  // The garage's upgrade list and its sub-menus.
  ObjectRef Upgrades, SubMenuMainWeaponUpgrade, SubMenuPaint, SubMenuArmorUpgrade,
      SubSideWeaponUpgrade, SubTopGunUpgrade;
  // Totals.
  TextRef MainTotalCoins, UpgradeTotalCoins, LuckyDrawTotalCoins, mainTotalKeys, diamondtext;
  ObjectRef firstKey, secondKey, thirdKey, fourthKey, fifthKey;
  // Settings.
  SliderRef SFXSlider, MusicSlider, PlayerControlSensitivitySlider;
  // The store and the rewarded videos.
  ObjectRef buyKeysPanel, buyCoinsPanel, watchVideoPanel, keyRewardedPanel, notRewardedForKeyPanel,
      NotEnoughCoinsPanel, RewardedAdVideoBtn, MainEarnCoins, EarnCoinsPanel,
      RewardedByAdOrNotPanel;
  TextRef NotEnoughCoinsDesText, RewardedByAdOrNotText;
  engine::Ref<engine::AudioSource> BuyOrNOtAudioSource;
  std::shared_ptr<const engine::AudioClip> BuyClip, NotBuyClip;

  std::string placementId = "banner";
  int CurrentCarShowing = 1;

  static constexpr const char* kTutorialMessage =
      "hey! welcome to\nvarrowdeck.\n\nlet's get you in\na car and see\nwhat you can do!";
  static constexpr const char* kWelcomeBackMessage = "welcome back\n\nget ready for\nvarrowdeck";

  // A store bundle: the diamonds it costs and the keys or coins it adds.
  struct Bundle {
    const char* handler;
    int diamonds;
    int amount;
  };
  static const Bundle kKeyBundles[9];
  static const Bundle kCoinBundles[9];

  MainUi();
  void Start() override;

  // Spends a key on a run with the car shown in the garage.
  void OnPlayPressed();
  void CloseNoKeys();
  void OnSettingsPressed();
  void DoneSettings();
  void DoneUpgradePopUpPanel();
  // Leaves the garage sub-menu named by `from` for the upgrade list.
  void BackFromSubMenu(std::string from);
  // Slider handlers, in decibels for the two volumes.
  void Sfx(float SfxValue);
  void Music(float MusicValue);
  void PlayerControlSensitivity(float sensitivity);
  void SetAllTotalCoinTextsOfPanels();
  void diamondsUpdate();
  void keysUpdate();
  void restartUpdatetext();
  void RateUs() {}
  // More than four keys show all five icons, fewer show one icon per key; a negative count
  // leaves the icons as they are.
  void ShowKeyIcons(int keys);

  // The store: diamonds for keys or coins.
  void openBuyKeysPanel();
  void closeBuyKeyPanel();
  void openBuyCoinsPanel();
  void closeBuycoinsPanel();
  void BuyKeys(const Bundle& bundle);
  void BuyCoins(const Bundle& bundle);
  // A key by video, offered when play finds no keys.
  void keysNotBuy();
  void videoPanelOnInPlay();
  void closeVideoPanel();
  void watchVideoForKey();
  void keyRewarded();
  void keyRewardedDone();
  void NotRewardedForKey();
  void notRewardedDone();
  // Coins by video, offered when a purchase lacks coins and from the menu.
  void NotEnoughCash();
  void CloseNotEnoughCoinsPanel();
  void OpenEarnCoinPanel();
  void DoneEarnCoinsPanel();
  void ShowRewardedAdForCoins(int coins);
  engine::Routine CoinsRewardedByAdOrNot(std::string outcome);

 private:
  void ShowWelcome();
  void ApplySound(const char* key, float fallback, engine::Slider* slider);
  // Trades the bundle's diamonds for its amount added under totalKey, if there are enough
  // diamonds; true when bought. Sounds either way.
  bool Buy(const Bundle& bundle, const char* totalKey);
  engine::Routine ShowBannerWhenReady();
};

}  // namespace game
