/*
 * Shows the pickups' stored levels and sells the next ones. Prepare draws the rows from the
 * settings store; a buy button leads through UpgradePickup, which reads the counter and tests the
 * price, to AdjustPickupUpgrade, which charges, stores the next counter and redraws the row.
 * RaisePickupLevel takes the same step without a charge. Double coins has a pair of methods of its
 * own, as it has one step. The menu pointer must be set before a purchase.
 */
#include "game/menu/GaragePickups.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/core/StoredInt.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"
#include "game/menu/StepPurchase.h"

namespace game {

using namespace menu_view;

namespace {

// The row is dereferenced unchecked, so the table must hold one under this name.
const PickupKind& DoubleCoins() { return *PickupTable::Stored("DoubleCoins"); }

// Double coins is bought once: 2 before, 3 after.
int DoubleCoinsCounter() { return StoredInt(DoubleCoins().CounterKey(), 2, 3); }

}  // namespace

// A pickup upgraded in nine steps, counter 2 to 11. Its keys are its table row's.
struct GaragePickups::PickupTrack {
  const char* name;  // its row in PickupTable, also the name of its description panel
  // References to the panel's own widgets, so a track must not outlive the panel that built it.
  ObjectRef& button;
  TextRef& priceText;
  TextRef& levelText;
  ImageRef& fill;

  std::string CounterKey() const { return PickupTable::Stored(name)->CounterKey(); }
  int Counter() const { return TrackCounter(CounterKey()); }
  std::string PricePrefix() const { return PickupTable::Stored(name)->PricePrefix(); }
};

// The order must match PickupIndex, whose values index this array: kMagnet is 1 and has to find
// the Magnet row.
std::array<GaragePickups::PickupTrack, 4> GaragePickups::PickupTracks() {
  return {{{"Boost", BoostPickupUpgradeBtn, BoostPickupUpgradeBtnText, BoostPickupUpgradeLevelText,
            BoostPickupLevelFillImage},
           {"Magnet", MagnetPickupUpgradeBtn, MagnetPickupUpgradeBtnText,
            MagnetPickupUpgradeLevelText, MagnetPickupLevelFillImage},
           {"DoubleBullets", DoubleBulletsPickupUpgradeBtn, DoubleBulletsPickupUpgradeBtnText,
            DoubleBulletsPickupUpgradeLevelText, DoubleBulletsPickupLevelFillImage},
           {"TwoX", TwoXPickupUpgradeBtn, TwoXPickupUpgradeBtnText, TwoXPickupUpgradeLevelText,
            TwoXPickupLevelFillImage}}};
}

// [SECTION] Stepped pickups

void GaragePickups::Prepare() {
  for (const PickupTrack& track : PickupTracks()) {
    const int counter = track.Counter();
    // Counter 11 is the full track: its button goes and no price is looked up for a further step.
    const bool more = counter < 11;
    SetShown(track.button, more);
    if (more)
      Show(track.priceText, std::to_string(step_purchase::StepPrice(track.PricePrefix(), counter)));
    ShowPickupLevel(track, counter);
  }
  const int doubleCoins = DoubleCoinsCounter();
  SetShown(DoubleCoinsPickupUpgradeBtn, doubleCoins <= 2);
  if (doubleCoins > 2) SetShown(DoubleCoinsFillSecondImage, true);
  Show(DoubleCoinsPickupUpgradeBtnText,
       std::to_string(step_purchase::StepPrice(DoubleCoins().PricePrefix(), doubleCoins)));
  Show(DoubleCoinsPickupUpgradeLevelText, "Level " + std::to_string(doubleCoins - 1));
}

void GaragePickups::ShowPickupLevel(const PickupTrack& track, int counter) {
  // The counter runs one ahead of the level: counter 2 fills 0.1 and reads Level 1, counter 11
  // fills 1.0 and reads Level 10.
  SetFill(track.fill, counter / 10.0f - 0.1f);
  Show(track.levelText, "Level " + std::to_string(counter - 1));
}

void GaragePickups::UpgradeBoostPickup() { UpgradePickup(kBoost); }

void GaragePickups::UpgradeMagnetPickup() { UpgradePickup(kMagnet); }

void GaragePickups::UpgradeDoubleBulletsPickup() { UpgradePickup(kDoubleBullets); }

void GaragePickups::UpgradeTwoXPickup() { UpgradePickup(kTwoX); }

void GaragePickups::UpgradePickup(PickupIndex pickup) {
  const PickupTrack track = PickupTracks()[pickup];
  // Read once and handed on, so that the price tested, the price charged and the step stored
  // belong to the same counter.
  const int counter = track.Counter();
  const int price = step_purchase::StepPrice(track.PricePrefix(), counter);
  if (!step_purchase::CanPay(*menu, price)) return;
  // The same line for every pickup.
  engine::Log::Debug("Bullet Upgraded");
  AdjustPickupUpgrade(track, counter, price);
}

// Expects the counter from before the purchase, 2 to 10, and a price already found payable.
void GaragePickups::AdjustPickupUpgrade(const PickupTrack& track, int counter, int price) {
  engine::SettingsStore& store = engine::Settings();
  const std::string counterKey = track.CounterKey();
  store.Batch([&] {
    step_purchase::Charge(price);
    if (counter < 10) store.SetInt(counterKey, counter + 1);
    if (counter == 10) store.SetInt(counterKey, 11);
  });
  menu->totals->SetAllTotalCoinTextsOfPanels();
  if (counter < 10) {
    // The button now offers the following step: bought at counter 4, the store holds 5 and the
    // price shown is the one for 5.
    Show(track.priceText,
         std::to_string(step_purchase::StepPrice(track.PricePrefix(), counter + 1)));
  }
  if (counter == 10) SetShown(track.button, false);
  ShowPickupLevel(track, track.Counter());
}

// [SECTION] Double coins

void GaragePickups::UpgradeDoubleCoinsPickup() {
  step_purchase::BuyStep(
      *menu, DoubleCoinsCounter(), DoubleCoins().PricePrefix(), nullptr,
      [this](int counter, int price) { AdjustDoubleCoinsPickupUpgrade(counter, price); });
}

// The counter is ignored because the single step ends at 3 whatever it was.
void GaragePickups::AdjustDoubleCoinsPickupUpgrade(int, int price) {
  engine::SettingsStore& store = engine::Settings();
  store.Batch([&] {
    step_purchase::Charge(price);
    store.SetInt(DoubleCoins().CounterKey(), 3);
  });
  menu->totals->SetAllTotalCoinTextsOfPanels();
  SetShown(DoubleCoinsPickupUpgradeBtn, false);
  SetShown(DoubleCoinsFillSecondImage, true);
  Show(DoubleCoinsPickupUpgradeLevelText, "Level 2");
}

// The local level is raised along with the stored one, so the row is redrawn from it without
// another read. From 10 it reaches 11 and the button goes; at 11 nothing is stored and the row is
// only redrawn.
void GaragePickups::RaisePickupLevel(PickupIndex pickup) {
  engine::SettingsStore& store = engine::Settings();
  const PickupTrack track = PickupTracks()[pickup];
  const std::string key = track.CounterKey();
  int level = track.Counter();
  if (level < 10) {
    store.SetInt(key, ++level);
    Show(track.priceText, std::to_string(step_purchase::StepPrice(track.PricePrefix(), level)));
  } else if (level == 10) {
    SetShown(track.button, false);
    store.SetInt(key, ++level);
  }
  ShowPickupLevel(track, level);
}

}  // namespace game
