#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/menu/MenuRefs.h"

namespace game {

class DiamondStore;
class Garage;
class GarageCars;
class GarageDrones;
class GaragePickups;
class GarageUpgrades;
class HandleAds;
class LuckyDraw;
class PickupDescriptions;
class MenuRewards;
class MenuSettings;
class MenuTotals;

// The controller of the menu: rebuilds the menu from the saved state and the global flags on
// every load, and handles play, quitting and the banner. Each panel has a controller of its own
// beside it on the menu's canvas, which the scene wires to the panel's buttons and objects.
class MainUi : public engine::Behaviour, public MenuRefs {
 public:
  // Where the menu's rows put their buttons (canvas x): GARAGE beside LUCKY DRAW or alone in the
  // middle, WATCH BEST beside FREE COINS or in its place.
  static constexpr float kGarageX = 120, kGarageAloneX = 335, kEarnCoinsX = 30, kWatchBestX = 430;

  // Panels.
  ObjectRef MainPanel, UpgradePopUpPanel, keyBuysWhenPlayUnable, QuitPanel;
  // The buttons that move over when a used-up one leaves its row.
  ObjectRef GarageBtn, WatchBestBtn;

  std::string placementId = "banner";

  // The panels' controllers, beside the menu on its canvas; the welcome is the scene's own.
  MenuSettings* settings = nullptr;
  MenuTotals* totals = nullptr;
  DiamondStore* diamondStore = nullptr;
  MenuRewards* rewards = nullptr;
  LuckyDraw* luckyDraw = nullptr;
  Garage* garage = nullptr;
  GarageCars* cars = nullptr;
  GarageDrones* drones = nullptr;
  GarageUpgrades* upgrades = nullptr;
  GaragePickups* pickups = nullptr;
  PickupDescriptions* pickupDescriptions = nullptr;
  HandleAds* welcome = nullptr;

  // Adds the menu and its panels' controllers to the canvas.
  static MainUi* AddTo(engine::GameObject& canvas);

  MainUi();
  void Start() override;

  // Spends a key on a run with the car shown in the garage.
  void OnPlayPressed();
  void CloseNoKeys();
  // Leaving the game from the menu asks first; every purchase and result is stored already.
  void OnQuitPressed();
  void QuitGame();
  void StayInGame();
  void DoneUpgradePopUpPanel();

  // A row with a used-up button (FREE COINS, LUCKY DRAW) closes up: no hole where it was.
  void CloseUpRows();

 private:
  engine::Routine ShowBannerWhenReady();
  // The car to store as current when play is pressed, or 0 to keep the current one.
  int CarForTheRun() const;

  bool runRequested_ = false;
};

}  // namespace game
