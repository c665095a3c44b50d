#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuRefs.h"

namespace game {

class DiamondStore;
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
  static constexpr int kCarCount = 8;
  static constexpr int kDroneCount = 10;
  static constexpr int kPaintPrices[4] = {0, 150, 200, 250};
  // Where the menu's rows put their buttons (canvas x): GARAGE beside LUCKY DRAW or alone in the
  // middle, WATCH BEST beside FREE COINS or in its place.
  static constexpr float kGarageX = 120, kGarageAloneX = 335, kEarnCoinsX = 30, kWatchBestX = 430;

  // Panels.
  ObjectRef MainPanel, UpgradePopUpPanel, keyBuysWhenPlayUnable, QuitPanel;
  // The garage's upgrade list and its sub-menus.
  ObjectRef Upgrades, SubMenuPaint;
  // The garage: cars and drones on show, their buy-or-select buttons, the tabs and the paints.
  ObjectRef UpgradeCarPanel;
  std::array<ObjectRef, kCarCount> Cars;
  std::array<ImageRef, kCarCount> CarPictures;  // each car on show, in the current paint
  std::array<ObjectRef, kDroneCount> DroneUpgrades;
  ObjectRef UpCarButton, DownCarButton, UpDroneBtn, DownDroneBtn;
  ButtonRef CarSelectButton, DroneUpgradeOrSelectBtn;
  ObjectRef CarCoinImage, CarCoinTextObj, CarSelectTextObj;
  ObjectRef DroneUpgradeBtnCoinImagObje, DroneUpgradeBtnCoinTextObj, DroneUpgradeBtnSelectTextObj;
  ObjectRef upgradeCarOnImage, upgradeCarOffImage, pickupOnImage, pickupOffImage, droneOnImage,
      droneOffImage;
  ButtonRef UpgradeCarBtn, UpgradePickupsBtn, CodexBtn;
  ObjectRef UpgradeCarContainer, UpgradePickupsContainer, CodexContainer;
  std::array<ObjectRef, 4> Paints;      // Paint1..Paint4, each with a "Tick" child
  std::array<ObjectRef, 3> PaintTexts;  // PaintText2..PaintText4, the prices
  // Paint1Sprite..Paint4Sprite: the car on show in each paint, as the swatches show it.
  std::array<std::shared_ptr<engine::Sprite>, 4> PaintSprites;
  std::array<ImageRef, 4> PaintCars;  // the swatches' pictures
  // The buttons that move over when a used-up one leaves its row.
  ObjectRef GarageBtn, WatchBestBtn;
  std::vector<ImageRef> DressedCars;  // the upgrades' pictures: the car on show wearing its gear
  engine::Ref<engine::Image> CarImage;

  std::string placementId = "banner";
  int CurrentCarShowing = 1;
  int CurrentDroneShowing = 1;

  // The panels' controllers, beside the menu on its canvas; the welcome is the scene's own.
  MenuSettings* settings = nullptr;
  MenuTotals* totals = nullptr;
  DiamondStore* diamondStore = nullptr;
  MenuRewards* rewards = nullptr;
  LuckyDraw* luckyDraw = nullptr;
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
  // Leaves the garage sub-menu named by `from` for the upgrade list.
  void BackFromSubMenu(std::string from);

  // The garage.
  void OnUpgradeCarPressed();
  void DoneUpgrade();
  void OnUpgradeCarClick();
  void OnUpgradePickupClick();
  void OnUpgradeCodexClick();
  void SetUpgradeContainers(bool UpgradeCarBtnIsInteractable, bool UpgradePickupsBtnIsInteractable,
                            bool CodexBtnIsInteractable, bool UpgradeCarContainerOnOff,
                            bool UpgradePickupContainerOnOff, bool CodexContainerOnOff);
  // Moves the car (or drone) on show by step; 0 refreshes it.
  void CarUpDown(int step);
  void PurchaseOrSelectCar();
  void DroneUpDown(int step);
  void PurchaseOrSelectDrone();
  void OnPaintClick();
  void UnmarkCurrentPaint();
  void UpgradeOrSelectPaint(std::string name);

  // A row with a used-up button (FREE COINS, LUCKY DRAW) closes up: no hole where it was.
  void CloseUpRows();

 private:
  // The car or drone showcase: which keys, objects and controls one display step uses.
  struct Showcase;
  Showcase CarShowcase();
  Showcase DroneShowcase();
  void MoveShowcase(const Showcase& showcase, int step);
  // Buys the item on show with currencyKey if it is not owned (then shows the funds left), and
  // makes it current; too few funds call refuse.
  void PurchaseOrSelect(const Showcase& showcase, const char* currencyKey,
                        const std::function<void()>& showFunds,
                        const std::function<void()>& refuse);
  void MarkPaint(int paint);
  // A marked paint's tick shows; its price is hidden either way. Its button stays pressable (it
  // only chooses it again), so that the focus stays on a paint just bought.
  void SetPaintMark(int paint, bool marked);
  // The cars on show, the preview and the swatches in their paints: the current one, and each
  // swatch's own for the car on show.
  void ShowPaints();
  void PreparePaints();
  void PrepareGarage();

  engine::Routine ShowBannerWhenReady();
  // The car to store as current when play is pressed, or 0 to keep the current one.
  int CarForTheRun() const;

  bool runRequested_ = false;
};

}  // namespace game
