// Buying the car's upgrades: the main weapon's and the armour's nine-step tracks with their
// pictures and sub-menus, and the side weapon and top gun bought once and worn by the current car.

#include "game/menu/GarageUpgrades.h"

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/SaturatingAdd.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/Garage.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"
#include "game/menu/StepPurchase.h"

namespace game {

using namespace menu_view;

namespace {

// The list's bar and its twin in the sub-menu always show the same.
void SetFills(const MenuRefs::ImageRef& listBar, const MenuRefs::ImageRef& subMenuBar,
              float amount) {
  SetFill(listBar, amount);
  SetFill(subMenuBar, amount);
}

}  // namespace

// A track of nine steps, counter 2 to 11.
struct GarageUpgrades::UpgradeTrack {
  // A track keeps two stored values, this counter and the bar's fraction under levelKey. They have
  // to move together, which AdjustTrack sees to.
  const char* counterKey;
  const char* pricePrefix;
  const char* levelKey;     // the fill of its bars
  const char* subMenuName;  // as BackFromSubMenu knows it
  // References into the panel: a track is built afresh for each use and must not outlive the
  // panel.
  ObjectRef& subMenu;
  TextRef& priceText;
  ImageRef& fill;
  ImageRef& subFill;
};

// A weapon bought once and worn by the current car.
struct GarageUpgrades::GearPurchase {
  int price;
  // The stored value is "Yes" once the weapon is owned; its sub-menu opens only while it is "No".
  const char* ownedKey;
  const char* subMenuName;
  ObjectRef& subMenu;
  ImageRef& fill;
  ImageRef& subFill;
  // One model per garage car, with car number 1 at element 0.
  std::array<ObjectRef, GarageCars::kCarCount>& models;
};

// [SECTION] Main weapon and armour

GarageUpgrades::UpgradeTrack GarageUpgrades::MainWeaponTrack() {
  return {key::CurrentMainWeaponUpgrade,
          "MainWeapon",
          "MainWeaponLevel",
          "SubMenuMainWeapon",
          SubMenuMainWeaponUpgrade,
          MainWeaponUpgradeBtnText,
          MainWeaponLevelFillImage,
          SubMainWeaponLevelFillImage};
}

GarageUpgrades::UpgradeTrack GarageUpgrades::ArmorTrack() {
  return {key::CurrentArmorUpgrade,
          "Armor",
          "ArmorLevel",
          "SubMenuArmor",
          SubMenuArmorUpgrade,
          ArmorUpgradeBtnText,
          ArmorLevelFillImage,
          SubArmorLevelFillImage};
}

void GarageUpgrades::Prepare() {
  engine::SettingsStore& store = engine::Settings();
  for (const UpgradeTrack& track : {MainWeaponTrack(), ArmorTrack()}) {
    // The bars are drawn from the stored fraction, not worked out from the counter, so a change to
    // one value alone would show here as a mismatch.
    SetFills(track.fill, track.subFill, store.GetFloat(track.levelKey));
    Show(track.priceText, std::to_string(step_purchase::StepPrice(track.pricePrefix,
                                                                  store.GetInt(track.counterKey))));
  }
  // At 11 the last step has been bought and there is no next picture to show.
  if (int weapon = store.GetInt(MainWeaponTrack().counterKey); weapon <= 10) {
    ShowStepPicture(weapon, true);
  }
  for (const GearPurchase& gear : {SideWeapon(), TopGun()}) {
    if (store.GetString(gear.ownedKey) == "Yes") ShowGear(gear);
  }
}

void GarageUpgrades::ShowStepPicture(int counter, bool shown) {
  // A counter out of its range has no picture.
  if (counter >= 1 && counter <= int(MainWeaponUpgrade.size())) {
    // Counters start at 1 and elements at 0, so counter 10 shows the last picture, element 9.
    SetShown(MainWeaponUpgrade[counter - 1], shown);
  }
}

void GarageUpgrades::OnWeaponClick() { OpenTrackSubMenu(MainWeaponTrack()); }

void GarageUpgrades::OnArmorClick() { OpenTrackSubMenu(ArmorTrack()); }

// A full track, counter 11, leaves the list open and only plays the sound. Otherwise the sub-menu
// takes the place of the list.
void GarageUpgrades::OpenTrackSubMenu(const UpgradeTrack& track) {
  if (engine::Settings().GetInt(track.counterKey) > 10) {
    menu->diamondStore->PlayPurchaseSound(true);
    return;
  }
  SetShown(menu->garage->Upgrades, false);
  SetShown(track.subMenu, true);
}

void GarageUpgrades::UpgradeMainWeapon() {
  BuyStep(MainWeaponTrack(), "Bullet Upgraded", &GarageUpgrades::AdjustMainWeaponUpgrade);
}

void GarageUpgrades::UpgradeArmor() {
  BuyStep(ArmorTrack(), "Armor Upgraded", &GarageUpgrades::AdjustArmorUpgrade);
}

// Hands the stored counter and the track's price prefix to the shared purchase step, with adjust
// as the part that stores and shows the result. The lambda captures the member pointer and not the
// track, so each adjust method builds its own track.
void GarageUpgrades::BuyStep(const UpgradeTrack& track, const char* logLine,
                             void (GarageUpgrades::*adjust)(int counter, int price)) {
  step_purchase::BuyStep(
      *menu, engine::Settings().GetInt(track.counterKey), track.pricePrefix, logLine,
      [this, adjust](int counter, int price) { (this->*adjust)(counter, price); });
}

// Expects the counter from before the purchase. Bought at counter 2, the store ends with counter 3
// and a fraction 0.1 higher, and the price text shows the price for 3. The widgets are updated
// after the batch, from the values it wrote.
void GarageUpgrades::AdjustTrack(const UpgradeTrack& track, int counter, int price,
                                 const std::function<void()>& writes) {
  engine::SettingsStore& store = engine::Settings();
  store.Batch([&] {
    step_purchase::Charge(price);
    // The track's own writes join the same batch as the charge and the counter, so a step and its
    // effect are stored together.
    writes();
    if (counter < 10) {
      store.SetInt(track.counterKey, counter + 1);
      store.SetFloat(track.levelKey, store.GetFloat(track.levelKey) + 0.1f);
    } else if (counter == 10) {
      // The last step sets the full bar outright instead of adding 0.1, so rounding gathered over
      // the earlier additions cannot leave it short of 1.
      store.SetFloat(track.levelKey, 1.0f);
      store.SetInt(track.counterKey, 11);
    }
  });
  menu->totals->SetAllTotalCoinTextsOfPanels();
  if (counter < 10) {
    Show(track.priceText, std::to_string(step_purchase::StepPrice(track.pricePrefix, counter + 1)));
  } else if (counter == 10) {
    // No step is left to sell, so the sub-menu closes instead of showing another price.
    menu->garage->BackFromSubMenu(track.subMenuName);
  }
  SetFills(track.fill, track.subFill, store.GetFloat(track.levelKey));
}

// Records the bought step under its own number as well: counter 4 writes MainWeaponUpgradeNumber4.
// The picture of that step then gives way to the next one, and after counter 10 none is left on
// show.
void GarageUpgrades::AdjustMainWeaponUpgrade(int counter, int price) {
  AdjustTrack(MainWeaponTrack(), counter, price, [counter] {
    engine::Settings().SetString("MainWeaponUpgradeNumber" + std::to_string(counter), "Yes");
  });
  ShowStepPicture(counter, false);
  if (counter < 10) ShowStepPicture(counter + 1, true);
}

// Each armour step also raises the player's maximum armour by 1, so the nine steps add 9 in all
// unless the sum saturates.
void GarageUpgrades::AdjustArmorUpgrade(int counter, int price) {
  AdjustTrack(ArmorTrack(), counter, price, [] {
    engine::SettingsStore& store = engine::Settings();
    store.SetInt(key::PlayerMaxArmor, SaturatingAdd(store.GetInt(key::PlayerMaxArmor), 1));
  });
}

// [SECTION] Side weapon and top gun

GarageUpgrades::GearPurchase GarageUpgrades::SideWeapon() {
  return {kSideWeaponPrice,     key::IsSideWeaponUpgraded, "SubMenuSideWeapon",
          SubSideWeaponUpgrade, SideWeaponLevelFillImage,  SubSideWeaponLevelFillImage,
          SidePistolsObj};
}

GarageUpgrades::GearPurchase GarageUpgrades::TopGun() {
  return {kTopGunPrice,         key::IsTopGunUpgraded,   "SubMenuTopGun", SubTopGunUpgrade,
          TopGunLevelFillImage, SubTopGunLevelFillImage, TopMachineGunObj};
}

void GarageUpgrades::OnSideWeaponClick() { OpenGearSubMenu(SideWeapon()); }

void GarageUpgrades::OnTopGunClick() { OpenGearSubMenu(TopGun()); }

void GarageUpgrades::UpgradeSideWeapon() { BuyGear(SideWeapon()); }

void GarageUpgrades::UpgradeTopGun() { BuyGear(TopGun()); }

void GarageUpgrades::OpenGearSubMenu(const GearPurchase& gear) {
  // Any stored value other than "No" counts as owned here and gets only the sound.
  if (engine::Settings().GetString(gear.ownedKey) != "No") {
    menu->diamondStore->PlayPurchaseSound(true);
    return;
  }
  SetShown(menu->garage->Upgrades, false);
  SetShown(gear.subMenu, true);
}

// Nothing is stored or shown unless the price can be paid. Ownership is written in the same batch
// as the charge, before the bars and the model appear and the sub-menu closes.
void GarageUpgrades::BuyGear(const GearPurchase& gear) {
  if (!step_purchase::CanPay(*menu, gear.price)) return;
  engine::SettingsStore& store = engine::Settings();
  store.Batch([&] {
    step_purchase::Charge(gear.price);
    store.SetString(gear.ownedKey, "Yes");
  });
  menu->totals->SetAllTotalCoinTextsOfPanels();
  ShowGear(gear);
  menu->garage->BackFromSubMenu(gear.subMenuName);
}

void GarageUpgrades::ShowGear(const GearPurchase& gear) {
  SetFills(gear.fill, gear.subFill, 1.0f);
  // No car wears it before the first run has chosen one.
  const int car = engine::Settings().GetInt(key::CurrentCar);
  // The model is only switched on, and only for the current car: car 3 lights element 2, while car
  // 0 or a number past the last car lights none.
  if (car >= 1 && car <= GarageCars::kCarCount) SetShown(gear.models[car - 1], true);
}

// Writes the same ownership value as a purchase but charges nothing; a repeated award leaves it at
// "Yes".
void GarageUpgrades::AwardSideWeapon() {
  engine::Settings().SetString(key::IsSideWeaponUpgraded, "Yes");
  ShowGear(SideWeapon());
}

}  // namespace game
