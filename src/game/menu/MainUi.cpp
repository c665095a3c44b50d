#include "game/menu/MainUi.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Api.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Banner.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PlayerSettings.h"
#include "game/core/RoadTheme.h"
#include "game/core/StoredInt.h"
#include "game/core/VolumeTravel.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

MainUi::MainUi() {
  Bind(method::ShowBannerWhenReady, &MainUi::ShowBannerWhenReady);
  BindStore();
  BindLuckyDraw();
}

void MainUi::Start() {
  engine::SettingsStore& store = engine::Settings();
  engine::Ads().Initialize(GameConfig::Current().adGameId, false);
  // A run may have left the game stopped.
  engine::Time::timeScale = 1.0f;
  ApplyWelcomeRule(InstructionsPanel, InstructionsDesText);
  SetAllTotalCoinTextsOfPanels();
  ApplySound(mixer::Sfx, 0.0f, SFXSlider.get());
  ApplySound(mixer::Music, -25.0f, MusicSlider.get());
  if (auto* slider = PlayerControlSensitivitySlider.get()) {
    slider->SetValueWithoutNotify(store.GetFloat(key::Sensitivity));
  }
  ShowKeys();
  ShowDiamonds();
  ShowKeyIcons(store.GetInt(key::TotalKeys));
  PreparePaints();
  GameManager::session.CurrentRoad = RoadTheme::MenuMusicFor(StoredLevel());
  if (GameManager::session.ShowUpgradePanel) {
    SetShown(UpgradePopUpPanel, true);
    GameManager::session.ShowUpgradePanel = false;
  }
  if (!GameManager::session.RewardedForAdMain) SetShown(MainEarnCoins, true);
  PrepareUpgrades();
  PreparePickups();
  PrepareGarage();
  PrepareLuckyDraw();
  CloseUpRows();
  StartCoroutine(method::ShowBannerWhenReady);
}

void MainUi::ApplyWelcomeRule(const ObjectRef& panel, const TextRef& label) {
  const char* message = nullptr;
  if (engine::Settings().GetString(key::IsMainTutorial) == "Yes") {
    message = kTutorialMessage;
  } else if (GameManager::session.WelcomeBack) {
    message = kWelcomeBackMessage;
  }
  if (!message) return;
  Show(label, message);
  SetShown(panel, true);
  GameManager::session.WelcomeBack = false;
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
  if (slider) slider->SetValueWithoutNotify(VolumeTravel::ToPosition(store.GetFloat(key)));
}

engine::Routine MainUi::ShowBannerWhenReady() { return Banner::ShowWhenReady(placementId); }

void MainUi::OnPlayPressed() {
  // A second press before the run loads (a key and a click in one frame) starts nothing more.
  if (runRequested_) return;
  GameManager::Instance()->PlayBgMusic();
  engine::SettingsStore& store = engine::Settings();
  const int keys = store.GetInt(key::TotalKeys);
  if (keys <= 0) {
    SetShown(keyBuysWhenPlayUnable, true);
    return;
  }
  // The car chosen and the key spent go to the save together.
  store.Batch([&] {
    if (const int car = CarForTheRun(); car != 0) {
      store.SetString("CarNumber" + std::to_string(car) + "Selected", "Yes");
      store.SetInt(key::CurrentCar, car);
    }
    store.SetInt(key::TotalKeys, keys - 1);
  });
  engine::LoadScene(scene::Play);
  runRequested_ = true;
  ShowKeys();
}

int MainUi::CarForTheRun() const {
  engine::SettingsStore& store = engine::Settings();
  const int shown = CurrentCarShowing;
  // Car 1 comes free; any other car is driven only once it is bought.
  if (shown == 1 || store.GetString("CarNumber" + std::to_string(shown) + "Selected") == "Yes") {
    return shown;
  }
  // A car on show but not bought leaves the current one; with none chosen yet, the free one goes.
  return store.GetInt(key::CurrentCar) == 0 ? 1 : 0;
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

void MainUi::OnQuitPressed() { SetShown(QuitPanel, true); }

void MainUi::QuitGame() { engine::Engine::Get().RequestQuit(); }

void MainUi::StayInGame() { SetShown(QuitPanel, false); }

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

void MainUi::Sfx(float SfxValue) {
  PlayerSettings::SetVolume(mixer::Sfx, VolumeTravel::ToDb(SfxValue));
}

void MainUi::Music(float MusicValue) {
  PlayerSettings::SetVolume(mixer::Music, VolumeTravel::ToDb(MusicValue));
}

void MainUi::PlayerControlSensitivity(float sensitivity) {
  PlayerSettings::SetSensitivity(sensitivity);
}

void MainUi::SetAllTotalCoinTextsOfPanels() {
  ShowStored(MainTotalCoins, key::TotalCoins);
  if (!MainTotalCoins) return;
  Show(UpgradeTotalCoins, MainTotalCoins->text());
  Show(LuckyDrawTotalCoins, MainTotalCoins->text());
}

void MainUi::ShowDiamonds() { ShowStored(diamondtext, key::TotalDiamonds); }

void MainUi::ShowKeys() { ShowStored(mainTotalKeys, key::TotalKeys); }

void MainUi::ShowKeyIcons(int keys) {
  if (keys < 0) return;
  const ObjectRef* icons[] = {&firstKey, &secondKey, &thirdKey, &fourthKey, &fifthKey};
  for (int i = 0; i < 5; ++i) SetShown(*icons[i], i < keys);
}

void MainUi::CloseUpRows() {
  auto place = [](const ObjectRef& button, float x) {
    if (auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr) {
      rect->anchoredPosition.x = x;
    }
  };
  // GARAGE sits left of LUCKY DRAW, or alone in the middle; WATCH BEST right of FREE COINS, or
  // in its place.
  place(GarageBtn, DiceBtn && DiceBtn->activeSelf() ? kGarageX : kGarageAloneX);
  place(WatchBestBtn, MainEarnCoins && MainEarnCoins->activeSelf() ? kWatchBestX : kEarnCoinsX);
}

}  // namespace game
