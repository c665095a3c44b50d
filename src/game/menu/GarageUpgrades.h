#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/menu/GarageCars.h"
#include "game/menu/MenuRefs.h"

namespace game {

class MainUi;

// The garage's car upgrades: the main weapon and armour tracks, the side weapon and the top gun.
class GarageUpgrades : public engine::Behaviour, public MenuRefs {
 public:
  static constexpr int kSideWeaponPrice = 3500;
  static constexpr int kTopGunPrice = 5000;

  MainUi* menu = nullptr;
  ObjectRef SubMenuMainWeaponUpgrade, SubMenuArmorUpgrade, SubSideWeaponUpgrade, SubTopGunUpgrade;
  // One picture per main weapon step: element L - 1 is shown for counter L.
  std::array<ObjectRef, 10> MainWeaponUpgrade;
  // The side weapon and the top gun on each garage car, shown on the current one once bought.
  std::array<ObjectRef, GarageCars::kCarCount> SidePistolsObj, TopMachineGunObj;
  TextRef MainWeaponUpgradeBtnText, ArmorUpgradeBtnText;
  ImageRef MainWeaponLevelFillImage, SideWeaponLevelFillImage, ArmorLevelFillImage,
      TopGunLevelFillImage;
  ImageRef SubMainWeaponLevelFillImage, SubSideWeaponLevelFillImage, SubArmorLevelFillImage,
      SubTopGunLevelFillImage;

  // Shows the stored steps and the gear bought.
  void Prepare();
  // Entries of the upgrade list: each opens its sub-menu, or only sounds once full.
  void OnWeaponClick();
  void OnArmorClick();
  void OnSideWeaponClick();
  void OnTopGunClick();
  // Buy buttons of the sub-menus.
  void UpgradeMainWeapon();
  void UpgradeArmor();
  void UpgradeSideWeapon();
  void UpgradeTopGun();
  // The side weapon won in the lucky draw: owned and shown as if bought.
  void AwardSideWeapon();

 private:
  struct UpgradeTrack;
  struct GearPurchase;
  void BuyStep(const UpgradeTrack& track, const char* logLine,
               void (GarageUpgrades::*adjust)(int counter, int price));
  UpgradeTrack MainWeaponTrack();
  UpgradeTrack ArmorTrack();
  void OpenTrackSubMenu(const UpgradeTrack& track);
  // Stores the step bought at counter with the track's own writes, then shows the new step.
  void AdjustTrack(const UpgradeTrack& track, int counter, int price,
                   const std::function<void()>& writes);
  void AdjustMainWeaponUpgrade(int counter, int price);
  void AdjustArmorUpgrade(int counter, int price);
  void ShowStepPicture(int counter, bool shown);
  GearPurchase SideWeapon();
  GearPurchase TopGun();
  void OpenGearSubMenu(const GearPurchase& gear);
  void BuyGear(const GearPurchase& gear);
  void ShowGear(const GearPurchase& gear);
};

}  // namespace game
