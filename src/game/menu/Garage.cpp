/*
 * Moves about the garage by switching panels, images, buttons and containers on and off; it saves
 * nothing itself. Each tab handler sets all six tab images and passes all six flags to
 * SetUpgradeContainers, so the result does not depend on the tab open before. The sub-menus belong
 * to the cars and upgrades that menu points to, so menu must be set first.
 */
#include "game/menu/Garage.h"

#include <utility>

#include "game/menu/GarageCars.h"
#include "game/menu/GarageDrones.h"
#include "game/menu/GarageUpgrades.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

// Fills the garage without showing its panel, which is left to OnUpgradeCarPressed. That method
// picks no tab itself, so the first one is chosen here.
void Garage::Prepare() {
  OnUpgradeCarClick();
  menu->drones->Prepare();
  menu->cars->Prepare();
}

void Garage::OnUpgradeCarPressed() {
  SetShown(menu->UpgradePopUpPanel, false);
  SetShown(UpgradeCarPanel, true);
  SetShown(menu->MainPanel, false);
}

void Garage::DoneUpgrade() {
  SetShown(menu->MainPanel, true);
  SetShown(UpgradeCarPanel, false);
  SetShown(menu->cars->SubMenuPaint, false);
  // Left from the paint shop, the garage would open next time on an empty list.
  SetShown(Upgrades, true);
}

// The callers keep one rule: the open tab's button is the one that cannot be pressed. Pickups, for
// example, pass true, false, true for the buttons and false, true, false for the containers.
void Garage::SetUpgradeContainers(bool UpgradeCarBtnIsInteractable,
                                  bool UpgradePickupsBtnIsInteractable, bool CodexBtnIsInteractable,
                                  bool UpgradeCarContainerOnOff, bool UpgradePickupContainerOnOff,
                                  bool CodexContainerOnOff) {
  SetInteractable(UpgradeCarBtn, UpgradeCarBtnIsInteractable);
  SetInteractable(UpgradePickupsBtn, UpgradePickupsBtnIsInteractable);
  SetInteractable(CodexBtn, CodexBtnIsInteractable);
  SetShown(UpgradeCarContainer, UpgradeCarContainerOnOff);
  SetShown(UpgradePickupsContainer, UpgradePickupContainerOnOff);
  SetShown(CodexContainer, CodexContainerOnOff);
}

void Garage::OnUpgradeCarClick() {
  for (const ObjectRef* on : {&upgradeCarOnImage, &pickupOffImage, &droneOffImage}) {
    SetShown(*on, true);
  }
  for (const ObjectRef* off : {&upgradeCarOffImage, &droneOnImage, &pickupOnImage}) {
    SetShown(*off, false);
  }
  SetUpgradeContainers(false, true, true, true, false, false);
}

void Garage::OnUpgradePickupClick() {
  for (const ObjectRef* on : {&droneOffImage, &upgradeCarOffImage, &pickupOnImage}) {
    SetShown(*on, true);
  }
  for (const ObjectRef* off : {&upgradeCarOnImage, &pickupOffImage, &droneOnImage}) {
    SetShown(*off, false);
  }
  SetUpgradeContainers(true, false, true, false, true, false);
}

// The codex tab has no images of its own name: the drone pair stands for it, lit together with
// CodexContainer.
void Garage::OnUpgradeCodexClick() {
  for (const ObjectRef* on : {&pickupOffImage, &upgradeCarOffImage, &droneOnImage}) {
    SetShown(*on, true);
  }
  for (const ObjectRef* off : {&upgradeCarOnImage, &droneOffImage, &pickupOnImage}) {
    SetShown(*off, false);
  }
  SetUpgradeContainers(true, true, false, false, false, true);
}

void Garage::BackFromSubMenu(std::string from) {
  // The names must match `from` exactly, as the comparison is by text. An unknown name hides
  // nothing, yet the upgrade list is still shown.
  const std::pair<const char*, ObjectRef*> subMenus[] = {
      {"SubMenuMainWeapon", &menu->upgrades->SubMenuMainWeaponUpgrade},
      {"SubMenuPaint", &menu->cars->SubMenuPaint},
      {"SubMenuArmor", &menu->upgrades->SubMenuArmorUpgrade},
      {"SubMenuSideWeapon", &menu->upgrades->SubSideWeaponUpgrade},
      {"SubMenuTopGun", &menu->upgrades->SubTopGunUpgrade}};
  for (const auto& [name, subMenu] : subMenus) {
    if (from == name) SetShown(*subMenu, false);
  }
  SetShown(Upgrades, true);
}

}  // namespace game
