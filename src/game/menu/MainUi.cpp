#include "game/menu/MainUi.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Engine.h"
#include "engine/platform/SceneCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Banner.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/RoadTheme.h"
#include "game/core/StoredInt.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/Garage.h"
#include "game/menu/GarageCars.h"
#include "game/menu/GarageDrones.h"
#include "game/menu/GaragePickups.h"
#include "game/menu/GarageUpgrades.h"
#include "game/menu/HandleAds.h"
#include "game/menu/LuckyDraw.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuSettings.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"
#include "game/menu/PickupDescriptions.h"

namespace game {

using namespace menu_view;

MainUi* MainUi::AddTo(engine::GameObject& canvas) {
  auto* menu = canvas.AddComponent<MainUi>();
  menu->settings = canvas.AddComponent<MenuSettings>();
  menu->totals = canvas.AddComponent<MenuTotals>();
  menu->diamondStore = canvas.AddComponent<DiamondStore>();
  menu->rewards = canvas.AddComponent<MenuRewards>();
  menu->luckyDraw = canvas.AddComponent<LuckyDraw>();
  menu->garage = canvas.AddComponent<Garage>();
  menu->cars = canvas.AddComponent<GarageCars>();
  menu->drones = canvas.AddComponent<GarageDrones>();
  menu->upgrades = canvas.AddComponent<GarageUpgrades>();
  menu->pickups = canvas.AddComponent<GaragePickups>();
  menu->pickupDescriptions = canvas.AddComponent<PickupDescriptions>();
  menu->diamondStore->menu = menu->rewards->menu = menu->luckyDraw->menu = menu;
  menu->garage->menu = menu->cars->menu = menu->drones->menu = menu;
  menu->upgrades->menu = menu->pickups->menu = menu;
  return menu;
}

MainUi::MainUi() { Bind(method::ShowBannerWhenReady, &MainUi::ShowBannerWhenReady); }

void MainUi::Start() {
  engine::SettingsStore& store = engine::Settings();
  engine::Ads().Initialize(GameConfig::Current().adGameId, false);
  // A run may have left the game stopped.
  engine::Time::timeScale = 1.0f;
  if (welcome) welcome->ShowInstructions();
  totals->SetAllTotalCoinTextsOfPanels();
  settings->Prepare();
  totals->ShowKeys();
  totals->ShowDiamonds();
  totals->ShowKeyIcons(store.GetInt(key::TotalKeys));
  cars->PreparePaints();
  GameManager::session.CurrentRoad = RoadTheme::MenuMusicFor(StoredLevel());
  if (GameManager::session.ShowUpgradePanel) {
    SetShown(UpgradePopUpPanel, true);
    GameManager::session.ShowUpgradePanel = false;
  }
  if (!GameManager::session.RewardedForAdMain) SetShown(rewards->MainEarnCoins, true);
  upgrades->Prepare();
  pickups->Prepare();
  garage->Prepare();
  luckyDraw->Prepare();
  CloseUpRows();
  StartCoroutine(method::ShowBannerWhenReady);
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
  totals->ShowKeys();
}

int MainUi::CarForTheRun() const {
  engine::SettingsStore& store = engine::Settings();
  const int shown = cars->CurrentCarShowing;
  // Car 1 comes free; any other car is driven only once it is bought.
  if (shown == 1 || store.GetString("CarNumber" + std::to_string(shown) + "Selected") == "Yes") {
    return shown;
  }
  // A car on show but not bought leaves the current one; with none chosen yet, the free one goes.
  return store.GetInt(key::CurrentCar) == 0 ? 1 : 0;
}

void MainUi::CloseNoKeys() { SetShown(keyBuysWhenPlayUnable, false); }

void MainUi::OnQuitPressed() { SetShown(QuitPanel, true); }

void MainUi::QuitGame() { engine::Engine::Get().RequestQuit(); }

void MainUi::StayInGame() { SetShown(QuitPanel, false); }

void MainUi::DoneUpgradePopUpPanel() { SetShown(UpgradePopUpPanel, false); }

void MainUi::CloseUpRows() {
  auto place = [](const ObjectRef& button, float x) {
    if (auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr) {
      rect->anchoredPosition.x = x;
    }
  };
  // GARAGE sits left of LUCKY DRAW, or alone in the middle; WATCH BEST right of FREE COINS, or
  // in its place.
  place(GarageBtn,
        luckyDraw->DiceBtn && luckyDraw->DiceBtn->activeSelf() ? kGarageX : kGarageAloneX);
  place(WatchBestBtn,
        rewards->MainEarnCoins && rewards->MainEarnCoins->activeSelf() ? kWatchBestX : kEarnCoinsX);
}

}  // namespace game
