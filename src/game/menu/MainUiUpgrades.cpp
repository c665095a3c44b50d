// The garage's car upgrades: the main weapon and armour tracks, the side weapon and the top gun.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Api.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/SaturatingAdd.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

namespace {

// The list's bar and its twin in the sub-menu always show the same.
void SetFills(const MainUi::ImageRef& listBar, const MainUi::ImageRef& subMenuBar, float amount) {
  SetFill(listBar, amount);
  SetFill(subMenuBar, amount);
}

}  // namespace

// A track of nine steps, counter 2 to 11.
struct MainUi::UpgradeTrack {
  // Holds the number of the step to buy next: 2 for a new track, 10 for the last step, 11 when
  // none is left.
  const char* counterKey;
  const char* pricePrefix;
  const char* levelKey;     // the fill of its bars
  const char* subMenuName;  // as BackFromSubMenu knows it
  ObjectRef& subMenu;
  TextRef& priceText;
  ImageRef& fill;
  ImageRef& subFill;
};

// A weapon bought once and worn by the current car.
struct MainUi::GearPurchase {
  int price;
  // Holds "Yes" once the weapon is bought or awarded.
  const char* ownedKey;
  const char* subMenuName;
  ObjectRef& subMenu;
  ImageRef& fill;
  ImageRef& subFill;
  // One model for each car, with car 1 at index 0.
  std::array<ObjectRef, kCarCount>& models;
};

// [SECTION] Paying

int MainUi::StepPrice(const std::string& pricePrefix, int counter) {
  // The prefix "MainWeapon" and counter 3 read "MainWeapon3UpgradeAmount". A negative stored price
  // becomes 0, so a step can never pay coins out.
  return std::max(
      0, engine::Settings().GetInt(pricePrefix + std::to_string(counter) + "UpgradeAmount"));
}

// Only tests and gives the feedback, the sound in both cases and the not-enough panel on a
// refusal, so a caller just returns on false. The coins are taken by Charge, separately, so that
// the payment can share a batch with what it buys.
bool MainUi::CanPay(int price) {
  const bool affordable = engine::Settings().GetInt(key::TotalCoins) >= price;
  diamondStore->PlayPurchaseSound(affordable);
  if (!affordable) {
    engine::Log::Debug("Not Enough");
    rewards->NotEnoughCash();
  }
  return affordable;
}

// Makes no check of its own: CanPay has to have accepted the same price first.
void MainUi::Charge(int price) {
  engine::SettingsStore& store = engine::Settings();
  store.SetInt(key::TotalCoins, SaturatingAdd(store.GetInt(key::TotalCoins), -price));
}

void MainUi::BuyStep(int counter, const std::string& pricePrefix, const char* logLine,
                     void (MainUi::*adjust)(int counter, int price)) {
  // The price is read once and handed on to adjust, so the amount checked is the amount charged.
  const int price = StepPrice(pricePrefix, counter);
  if (!CanPay(price)) return;
  if (logLine) engine::Log::Debug(logLine);
  (this->*adjust)(counter, price);
}

// [SECTION] Main weapon and armour

MainUi::UpgradeTrack MainUi::MainWeaponTrack() {
  // Filled by position in the order of UpgradeTrack's fields; the references lead to the menu's
  // own objects, so drawing through the track changes the scene.
  return {key::CurrentMainWeaponUpgrade,
          "MainWeapon",
          "MainWeaponLevel",
          "SubMenuMainWeapon",
          SubMenuMainWeaponUpgrade,
          MainWeaponUpgradeBtnText,
          MainWeaponLevelFillImage,
          SubMainWeaponLevelFillImage};
}

MainUi::UpgradeTrack MainUi::ArmorTrack() {
  return {key::CurrentArmorUpgrade,
          "Armor",
          "ArmorLevel",
          "SubMenuArmor",
          SubMenuArmorUpgrade,
          ArmorUpgradeBtnText,
          ArmorLevelFillImage,
          SubArmorLevelFillImage};
}

void MainUi::PrepareUpgrades() {
  engine::SettingsStore& store = engine::Settings();
  for (const UpgradeTrack& track : {MainWeaponTrack(), ArmorTrack()}) {
    SetFills(track.fill, track.subFill, store.GetFloat(track.levelKey));
    Show(track.priceText,
         std::to_string(StepPrice(track.pricePrefix, store.GetInt(track.counterKey))));
  }
  // At 11 the track is finished and no step picture is shown.
  if (int weapon = store.GetInt(MainWeaponTrack().counterKey); weapon <= 10) {
    ShowStepPicture(weapon, true);
  }
  for (const GearPurchase& gear : {SideWeapon(), TopGun()}) {
    if (store.GetString(gear.ownedKey) == "Yes") ShowGear(gear);
  }
}

// Takes the counter as stored, from 1, so counter 2 shows the picture at index 1.
void MainUi::ShowStepPicture(int counter, bool shown) {
  // A counter out of its range has no picture.
  if (counter >= 1 && counter <= int(MainWeaponUpgrade.size())) {
    SetShown(MainWeaponUpgrade[counter - 1], shown);
  }
}

void MainUi::OnWeaponClick() { OpenTrackSubMenu(MainWeaponTrack()); }

void MainUi::OnArmorClick() { OpenTrackSubMenu(ArmorTrack()); }

void MainUi::OpenTrackSubMenu(const UpgradeTrack& track) {
  // A finished track has no step to sell, so its sub-menu stays shut and only the sound answers.
  if (engine::Settings().GetInt(track.counterKey) > 10) {
    diamondStore->PlayPurchaseSound(true);
    return;
  }
  SetShown(Upgrades, false);
  SetShown(track.subMenu, true);
}

void MainUi::UpgradeMainWeapon() {
  BuyStep(MainWeaponTrack(), "Bullet Upgraded", &MainUi::AdjustMainWeaponUpgrade);
}

void MainUi::UpgradeArmor() {
  BuyStep(ArmorTrack(), "Armor Upgraded", &MainUi::AdjustArmorUpgrade);
}

// Reads the counter at the moment of the press, so the step bought is the one the store holds and
// not one remembered from an earlier drawing.
void MainUi::BuyStep(const UpgradeTrack& track, const char* logLine,
                     void (MainUi::*adjust)(int counter, int price)) {
  BuyStep(engine::Settings().GetInt(track.counterKey), track.pricePrefix, logLine, adjust);
}

// Counter is the step being bought, as it stood before the purchase. The charge, the caller's own
// writes and the track's progress share one batch, so a step is not stored without its payment.
// Buying step 4 stores counter 5 and adds 0.1 to the level.
void MainUi::AdjustTrack(const UpgradeTrack& track, int counter, int price,
                         const std::function<void()>& writes) {
  engine::SettingsStore& store = engine::Settings();
  store.Batch([&] {
    Charge(price);
    writes();
    if (counter < 10) {
      store.SetInt(track.counterKey, counter + 1);
      store.SetFloat(track.levelKey, store.GetFloat(track.levelKey) + 0.1f);
    } else if (counter == 10) {
      // The last step sets the level outright, because repeated additions of 0.1 in floating point
      // may not land exactly on 1.
      store.SetFloat(track.levelKey, 1.0f);
      store.SetInt(track.counterKey, 11);
    }
  });
  totals->SetAllTotalCoinTextsOfPanels();
  // After step 4 the button shows the price of step 5. After step 10 there is no next price, so
  // the sub-menu closes.
  if (counter < 10) {
    Show(track.priceText, std::to_string(StepPrice(track.pricePrefix, counter + 1)));
  } else if (counter == 10) {
    BackFromSubMenu(track.subMenuName);
  }
  // Read back from the store, so the bars match what was saved.
  SetFills(track.fill, track.subFill, store.GetFloat(track.levelKey));
}

// Buying step 5 stores "MainWeaponUpgradeNumber5" as "Yes" inside the track's batch, then swaps
// picture 5 for picture 6. Step 10 only takes its picture away.
void MainUi::AdjustMainWeaponUpgrade(int counter, int price) {
  AdjustTrack(MainWeaponTrack(), counter, price, [counter] {
    engine::Settings().SetString("MainWeaponUpgradeNumber" + std::to_string(counter), "Yes");
  });
  ShowStepPicture(counter, false);
  if (counter < 10) ShowStepPicture(counter + 1, true);
}

// Each step raises the stored maximum armour by 1, in the same batch as the payment.
void MainUi::AdjustArmorUpgrade(int counter, int price) {
  AdjustTrack(ArmorTrack(), counter, price, [] {
    engine::SettingsStore& store = engine::Settings();
    store.SetInt(key::PlayerMaxArmor, SaturatingAdd(store.GetInt(key::PlayerMaxArmor), 1));
  });
}

// [SECTION] Side weapon and top gun

MainUi::GearPurchase MainUi::SideWeapon() {
  // Filled by position; the models at the end are the side pistols, one for each car.
  return {kSideWeaponPrice,     key::IsSideWeaponUpgraded, "SubMenuSideWeapon",
          SubSideWeaponUpgrade, SideWeaponLevelFillImage,  SubSideWeaponLevelFillImage,
          SidePistolsObj};
}

MainUi::GearPurchase MainUi::TopGun() {
  return {kTopGunPrice,         key::IsTopGunUpgraded,   "SubMenuTopGun", SubTopGunUpgrade,
          TopGunLevelFillImage, SubTopGunLevelFillImage, TopMachineGunObj};
}

void MainUi::OnSideWeaponClick() { OpenGearSubMenu(SideWeapon()); }

void MainUi::OnTopGunClick() { OpenGearSubMenu(TopGun()); }

void MainUi::UpgradeSideWeapon() { BuyGear(SideWeapon()); }

void MainUi::UpgradeTopGun() { BuyGear(TopGun()); }

void MainUi::OpenGearSubMenu(const GearPurchase& gear) {
  // Opens only while the flag reads exactly "No"; with any other value there is just the sound.
  if (engine::Settings().GetString(gear.ownedKey) != "No") {
    diamondStore->PlayPurchaseSound(true);
    return;
  }
  SetShown(Upgrades, false);
  SetShown(gear.subMenu, true);
}

// The weapon has one fixed price and no steps, so a single payment fills its bars and closes the
// sub-menu.
void MainUi::BuyGear(const GearPurchase& gear) {
  if (!CanPay(gear.price)) return;
  engine::SettingsStore& store = engine::Settings();
  store.Batch([&] {
    Charge(gear.price);
    store.SetString(gear.ownedKey, "Yes");
  });
  totals->SetAllTotalCoinTextsOfPanels();
  ShowGear(gear);
  BackFromSubMenu(gear.subMenuName);
}

// Draws the weapon as owned and writes nothing, so PrepareUpgrades can also use it to restore a
// saved one. The bars fill even when no car is current; with car 3 current, the model at index 2
// appears.
void MainUi::ShowGear(const GearPurchase& gear) {
  SetFills(gear.fill, gear.subFill, 1.0f);
  // No car wears it before the first run has chosen one.
  const int car = engine::Settings().GetInt(key::CurrentCar);
  if (car >= 1 && car <= kCarCount) SetShown(gear.models[car - 1], true);
}

// Gives the side weapon without a charge, and draws it at once as BuyGear does.
void MainUi::AwardSideWeapon() {
  engine::Settings().SetString(key::IsSideWeaponUpgraded, "Yes");
  ShowGear(SideWeapon());
}

}  // namespace game
