#include "game/menu/MainUi.h"

#include <utility>

#include "engine/core/Api.h"
#include "engine/platform/AdService.h"
#include "engine/time/Time.h"
#include "game/core/Banner.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Names.h"
#include "game/core/PlayerSettings.h"
#include "game/core/RewardedVideos.h"
#include "game/core/RoadTheme.h"
#include "game/core/SaturatingAdd.h"

namespace game {

namespace {

void SetShown(const MainUi::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(const MainUi::TextRef& label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowStored(const MainUi::TextRef& label, const char* key) {
  Show(label, std::to_string(engine::Settings().GetInt(key)));
}

}  // namespace

MainUi::MainUi() {
  Bind(menu::ShowBannerWhenReady, &MainUi::ShowBannerWhenReady);
  Bind(menu::OnPlayPressed, &MainUi::OnPlayPressed);
  Bind(menu::CloseNoKeys, &MainUi::CloseNoKeys);
  Bind(menu::OnSettingsPressed, &MainUi::OnSettingsPressed);
  Bind(menu::DoneSettings, &MainUi::DoneSettings);
  Bind(menu::DoneUpgradePopUpPanel, &MainUi::DoneUpgradePopUpPanel);
  Bind("BackFromSubMenu", &MainUi::BackFromSubMenu);
  Bind("Sfx", &MainUi::Sfx);
  Bind("Music", &MainUi::Music);
  Bind("PlayerControlSensitivity", &MainUi::PlayerControlSensitivity);
  Bind("SetAllTotalCoinTextsOfPanels", &MainUi::SetAllTotalCoinTextsOfPanels);
  Bind("diamondsUpdate", &MainUi::diamondsUpdate);
  Bind("keysUpdate", &MainUi::keysUpdate);
  Bind("restartUpdatetext", &MainUi::restartUpdatetext);
  Bind("RateUs", &MainUi::RateUs);
  for (const Bundle& bundle : kKeyBundles)
    Bind(bundle.handler, [this, &bundle] { BuyKeys(bundle); });
  for (const Bundle& bundle : kCoinBundles) {
    Bind(bundle.handler, [this, &bundle] { BuyCoins(bundle); });
  }
  Bind(menu::openBuyKeysPanel, &MainUi::openBuyKeysPanel);
  Bind(menu::closeBuyKeyPanel, &MainUi::closeBuyKeyPanel);
  Bind(menu::openBuyCoinsPanel, &MainUi::openBuyCoinsPanel);
  Bind(menu::closeBuycoinsPanel, &MainUi::closeBuycoinsPanel);
  Bind(menu::keysNotBuy, &MainUi::keysNotBuy);
  Bind("videoPanelOnInPlay", &MainUi::videoPanelOnInPlay);
  Bind(menu::closeVideoPanel, &MainUi::closeVideoPanel);
  Bind(menu::watchVideoForKey, &MainUi::watchVideoForKey);
  Bind("keyRewarded", &MainUi::keyRewarded);
  Bind(menu::keyRewardedDone, &MainUi::keyRewardedDone);
  Bind("NotRewardedForKey", &MainUi::NotRewardedForKey);
  Bind(menu::notRewardedDone, &MainUi::notRewardedDone);
  Bind("NotEnoughCash", &MainUi::NotEnoughCash);
  Bind(menu::CloseNotEnoughCoinsPanel, &MainUi::CloseNotEnoughCoinsPanel);
  Bind(menu::OpenEarnCoinPanel, &MainUi::OpenEarnCoinPanel);
  Bind(menu::DoneEarnCoinsPanel, &MainUi::DoneEarnCoinsPanel);
  Bind(menu::ShowRewardedAdForCoins, &MainUi::ShowRewardedAdForCoins);
  Bind(menu::CoinsRewardedByAdOrNot, &MainUi::CoinsRewardedByAdOrNot);
}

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

void MainUi::Start() {
  engine::SettingsStore& store = engine::Settings();
  engine::Ads().Initialize(GameConfig::Current().adGameId, false);
  // A run may have left the game stopped.
  engine::Time::timeScale = 1.0f;
  ShowWelcome();
  SetAllTotalCoinTextsOfPanels();
  ApplySound(mixer::Sfx, 0.0f, SFXSlider.get());
  ApplySound(mixer::Music, -25.0f, MusicSlider.get());
  if (auto* slider = PlayerControlSensitivitySlider.get()) {
    slider->SetValueWithoutNotify(store.GetFloat("Sensitivity"));
  }
  keysUpdate();
  diamondsUpdate();
  ShowKeyIcons(store.GetInt("TotalKeys"));
  GameManager::CurrentRoad = RoadTheme::MenuMusicFor(store.GetInt("Level"));
  if (GameManager::ShowUpgradePanel == "True") {
    SetShown(UpgradePopUpPanel, true);
    GameManager::ShowUpgradePanel = "False";
  }
  if (GameManager::RewardedForAdMain == "No") SetShown(MainEarnCoins, true);
  StartCoroutine(menu::ShowBannerWhenReady);
}

void MainUi::ShowWelcome() {
  const char* message = nullptr;
  if (engine::Settings().GetString("IsMainTutorial") == "Yes") {
    message = kTutorialMessage;
  } else if (GameManager::WelcomeBack == "Yes") {
    message = kWelcomeBackMessage;
  }
  if (!message) return;
  Show(InstructionsDesText, message);
  SetShown(InstructionsPanel, true);
  GameManager::WelcomeBack = "No";
}

void MainUi::ApplySound(const char* key, float fallback, engine::Slider* slider) {
  engine::SettingsStore& store = engine::Settings();
  if (store.HasKey(key)) {
    engine::Engine::Get().audio().SetFloat(key, store.GetFloat(key));
  } else {
    engine::Engine::Get().audio().SetFloat(key, fallback);
    store.SetFloat(key, fallback);
  }
  // Without notifying: the handler would only store the same value again.
  if (slider) slider->SetValueWithoutNotify(store.GetFloat(key));
}

engine::Routine MainUi::ShowBannerWhenReady() { return Banner::ShowWhenReady(placementId); }

void MainUi::OnPlayPressed() {
  GameManager::Instance()->PlayBgMusic();
  engine::SettingsStore& store = engine::Settings();
  const int keys = store.GetInt("TotalKeys");
  if (keys <= 0) {
    SetShown(keyBuysWhenPlayUnable, true);
    return;
  }
  store.SetString("CarNumber" + std::to_string(CurrentCarShowing) + "Selected", "Yes");
  store.SetInt("CurrentCar", CurrentCarShowing);
  // Takes effect after this frame, so the key is still spent here.
  engine::LoadScene(scene::Play);
  store.SetInt("TotalKeys", keys - 1);
  keysUpdate();
}

void MainUi::CloseNoKeys() { SetShown(keyBuysWhenPlayUnable, false); }

void MainUi::OnSettingsPressed() {
  SetShown(SettingsPanel, true);
  SetShown(MainPanel, false);
}

void MainUi::DoneSettings() {
  SetShown(MainPanel, true);
  SetShown(SettingsPanel, false);
}

void MainUi::DoneUpgradePopUpPanel() { SetShown(UpgradePopUpPanel, false); }

void MainUi::BackFromSubMenu(std::string from) {
  const std::pair<const char*, ObjectRef*> subMenus[] = {
      {"SubMenuMainWeapon", &SubMenuMainWeaponUpgrade},
      {"SubMenuPaint", &SubMenuPaint},
      {"SubMenuArmor", &SubMenuArmorUpgrade},
      {"SubMenuSideWeapon", &SubSideWeaponUpgrade},
      {"SubMenuTopGun", &SubTopGunUpgrade}};
  for (const auto& [name, subMenu] : subMenus) {
    if (from == name) SetShown(*subMenu, false);
  }
  SetShown(Upgrades, true);
}

void MainUi::Sfx(float SfxValue) { PlayerSettings::SetVolume(mixer::Sfx, SfxValue); }

void MainUi::Music(float MusicValue) { PlayerSettings::SetVolume(mixer::Music, MusicValue); }

void MainUi::PlayerControlSensitivity(float sensitivity) {
  PlayerSettings::SetSensitivity(sensitivity);
}

void MainUi::SetAllTotalCoinTextsOfPanels() {
  ShowStored(MainTotalCoins, "TotalCoins");
  if (!MainTotalCoins) return;
  Show(UpgradeTotalCoins, MainTotalCoins->text());
  Show(LuckyDrawTotalCoins, MainTotalCoins->text());
}

void MainUi::diamondsUpdate() { ShowStored(diamondtext, "TotalDiamonds"); }

void MainUi::keysUpdate() { ShowStored(mainTotalKeys, "TotalKeys"); }

void MainUi::restartUpdatetext() { keysUpdate(); }

void MainUi::ShowKeyIcons(int keys) {
  if (keys < 0) return;
  const ObjectRef* icons[] = {&firstKey, &secondKey, &thirdKey, &fourthKey, &fifthKey};
  for (int i = 0; i < 5; ++i) SetShown(*icons[i], i < keys);
}

// [SECTION] Store

void MainUi::openBuyKeysPanel() { SetShown(buyKeysPanel, true); }

void MainUi::closeBuyKeyPanel() { SetShown(buyKeysPanel, false); }

void MainUi::openBuyCoinsPanel() { SetShown(buyCoinsPanel, true); }

void MainUi::closeBuycoinsPanel() { SetShown(buyCoinsPanel, false); }

bool MainUi::Buy(const Bundle& bundle, const char* totalKey) {
  engine::SettingsStore& store = engine::Settings();
  const int diamonds = store.GetInt("TotalDiamonds");
  const bool affordable = diamonds >= bundle.diamonds;
  if (affordable) {
    // Both totals change in one write, so a purchase is never half stored.
    store.Batch([&] {
      store.SetInt(totalKey, SaturatingAdd(store.GetInt(totalKey), bundle.amount));
      store.SetInt("TotalDiamonds", diamonds - bundle.diamonds);
    });
    diamondsUpdate();
  }
  if (engine::AudioSource* sound = BuyOrNOtAudioSource.get()) {
    sound->clip = affordable ? BuyClip : NotBuyClip;
    sound->Play();
  }
  return affordable;
}

void MainUi::BuyKeys(const Bundle& bundle) {
  if (Buy(bundle, "TotalKeys")) keysUpdate();
}

void MainUi::BuyCoins(const Bundle& bundle) {
  if (Buy(bundle, "TotalCoins")) ShowStored(MainTotalCoins, "TotalCoins");
}

// [SECTION] Rewarded videos

void MainUi::keysNotBuy() {
  SetShown(keyBuysWhenPlayUnable, false);
  SetShown(watchVideoPanel, true);
}

void MainUi::videoPanelOnInPlay() { SetShown(watchVideoPanel, true); }

void MainUi::closeVideoPanel() { SetShown(watchVideoPanel, false); }

void MainUi::watchVideoForKey() { RewardedVideos::Show(RewardedVideos::kKeyMain, *this); }

void MainUi::keyRewarded() { SetShown(keyRewardedPanel, true); }

void MainUi::keyRewardedDone() { SetShown(keyRewardedPanel, false); }

void MainUi::NotRewardedForKey() { SetShown(notRewardedForKeyPanel, true); }

void MainUi::notRewardedDone() { SetShown(notRewardedForKeyPanel, false); }

void MainUi::NotEnoughCash() {
  const bool offerVideo = GameManager::RewardedForAdMain == "No";
  Show(NotEnoughCoinsDesText,
       offerVideo ? "play more or watch video\nto get coins" : "play more or collect more\ncoins");
  SetShown(RewardedAdVideoBtn, offerVideo);
  SetShown(NotEnoughCoinsPanel, true);
}

void MainUi::CloseNotEnoughCoinsPanel() { SetShown(NotEnoughCoinsPanel, false); }

void MainUi::OpenEarnCoinPanel() { SetShown(EarnCoinsPanel, true); }

void MainUi::DoneEarnCoinsPanel() { SetShown(EarnCoinsPanel, false); }

void MainUi::ShowRewardedAdForCoins(int coins) {
  GameManager::AdCoins = coins;
  RewardedVideos::Show(RewardedVideos::kCoins, *this);
}

engine::Routine MainUi::CoinsRewardedByAdOrNot(std::string outcome) {
  if (outcome == "Rewarded") {
    engine::SettingsStore& store = engine::Settings();
    store.SetInt("TotalCoins", SaturatingAdd(store.GetInt("TotalCoins"), GameManager::AdCoins));
    SetAllTotalCoinTextsOfPanels();
    Show(RewardedByAdOrNotText, "coins " + std::to_string(GameManager::AdCoins) + " rewarded");
    SetShown(MainEarnCoins, false);
    SetShown(EarnCoinsPanel, false);
  } else {
    Show(RewardedByAdOrNotText, "video is not\navailable");
  }
  SetShown(NotEnoughCoinsPanel, false);
  SetShown(RewardedByAdOrNotPanel, true);
  co_await engine::WaitForSecondsRealtime{3.0};
  SetShown(RewardedByAdOrNotPanel, false);
}

}  // namespace game
