/*
 * Browses, buys and selects drones by handing this class's fields to a Showcase built for each
 * call. Prepare sets the drone on show from the stored choice, then a move by 0 refreshes the
 * display.
 */
#include "game/menu/GarageDrones.h"

#include "game/core/Keys.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/Showcase.h"

namespace game {

void GarageDrones::Prepare() {
  CurrentDroneShowing = Showcase::Chosen(key::CurrentDrone, kDroneCount);
  DroneUpDown(0);
}

// The order of these values is what ties them to Showcase's fields; it is the same as in
// GarageCars.
Showcase GarageDrones::DroneShowcase() {
  return {DroneUpgrades.data(),
          kDroneCount,
          CurrentDroneShowing,
          UpDroneBtn,
          DownDroneBtn,
          "DroneNumber",
          "Upgraded",
          "Drone",
          "UpgradeAmount",
          key::CurrentDrone,
          DroneUpgradeBtnCoinImagObje,
          DroneUpgradeBtnCoinTextObj,
          DroneUpgradeBtnSelectTextObj,
          DroneUpgradeOrSelectBtn};
}

void GarageDrones::DroneUpDown(int step) { DroneShowcase().Move(step); }

void GarageDrones::PurchaseOrSelectDrone() {
  // Drones cost coins where cars cost diamonds, hence the coin total, coin labels and cash notice.
  DroneShowcase().PurchaseOrSelect(
      *menu->diamondStore, key::TotalCoins,
      [this] { menu->totals->SetAllTotalCoinTextsOfPanels(); },
      [this] { menu->rewards->NotEnoughCash(); });
}

}  // namespace game
