#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/menu/MenuRefs.h"

namespace game {

class MainUi;

// The garage's frame: opening and leaving it, its three tabs and the way back from a sub-menu of
// its upgrade list.
class Garage : public engine::Behaviour, public MenuRefs {
 public:
  MainUi* menu = nullptr;
  ObjectRef UpgradeCarPanel, Upgrades;
  ObjectRef upgradeCarOnImage, upgradeCarOffImage, pickupOnImage, pickupOffImage, droneOnImage,
      droneOffImage;
  ButtonRef UpgradeCarBtn, UpgradePickupsBtn, CodexBtn;
  ObjectRef UpgradeCarContainer, UpgradePickupsContainer, CodexContainer;

  // Opens on the cars' tab with the stored drone and car on show.
  void Prepare();
  void OnUpgradeCarPressed();
  void DoneUpgrade();
  void OnUpgradeCarClick();
  void OnUpgradePickupClick();
  void OnUpgradeCodexClick();
  void SetUpgradeContainers(bool UpgradeCarBtnIsInteractable, bool UpgradePickupsBtnIsInteractable,
                            bool CodexBtnIsInteractable, bool UpgradeCarContainerOnOff,
                            bool UpgradePickupContainerOnOff, bool CodexContainerOnOff);
  // Leaves the garage sub-menu named by `from` for the upgrade list.
  void BackFromSubMenu(std::string from);
};

}  // namespace game
