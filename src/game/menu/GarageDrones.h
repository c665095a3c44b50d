#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "game/menu/MenuRefs.h"

namespace game {

class MainUi;
struct Showcase;

// The garage's drones: the drone on show and its buy-or-select button.
class GarageDrones : public engine::Behaviour, public MenuRefs {
 public:
  static constexpr int kDroneCount = 10;

  MainUi* menu = nullptr;
  std::array<ObjectRef, kDroneCount> DroneUpgrades;
  ObjectRef UpDroneBtn, DownDroneBtn;
  ButtonRef DroneUpgradeOrSelectBtn;
  ObjectRef DroneUpgradeBtnCoinImagObje, DroneUpgradeBtnCoinTextObj, DroneUpgradeBtnSelectTextObj;
  int CurrentDroneShowing = 1;

  // Puts the stored drone on show.
  void Prepare();
  // Moves the drone on show by step; 0 refreshes it.
  void DroneUpDown(int step);
  void PurchaseOrSelectDrone();

 private:
  Showcase DroneShowcase();
};

}  // namespace game
