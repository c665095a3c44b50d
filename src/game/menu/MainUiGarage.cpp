// The menu's garage: cars, drones and paints.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Api.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

namespace {

// A button the scene has not wired is skipped.
void SetInteractable(const MainUi::ButtonRef& button, bool interactable) {
  if (button) button->interactable = interactable;
}

// The label a scene object carries, shown or not.
void ShowOn(const MainUi::ObjectRef& object, const std::string& text) {
  // An unset object, or one without a Text of its own, leaves nothing to write on, so the call
  // does nothing.
  if (engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr) {
    label->SetText(text);
  }
}

// Builds the numbered settings keys: "CarNumber", 3 and "Selected" give "CarNumber3Selected".
// CarForTheRun spells that same key out by hand, so a changed prefix or suffix has to change there
// too, and progress stored under the old key would no longer be found.
std::string Key(const char* prefix, int n, const char* suffix) {
  return prefix + std::to_string(n) + suffix;
}

// "Paint1".."Paint4" as 1..4; 0 for anything else.
int PaintNumber(const std::string& name) {
  // The match is exact: "Paint2" gives 2, while "paint2" and "Paint5" run through the loop and
  // give 0.
  for (int n = 1; n <= 4; ++n) {
    if (name == "Paint" + std::to_string(n)) return n;
  }
  return 0;
}

}  // namespace

// Lets cars and drones share MoveShowcase and PurchaseOrSelect. It is built anew for a call and
// holds references into the menu, so it must not outlive the menu.
struct MainUi::Showcase {
  // Indexes count from 1, so item 1 is items[0].
  ObjectRef* items;
  int count;
  // A reference, so a step taken through a const Showcase still moves the menu's own
  // CurrentCarShowing or CurrentDroneShowing.
  int& index;
  ObjectRef& previous;  // hidden at the first item
  ObjectRef& next;      // hidden at the last item
  // The owned key is this prefix, the index and the suffix, and holds "Yes" once the item is
  // bought. The price key is put together the same way from the next pair.
  const char* ownedPrefix;
  const char* ownedSuffix;
  const char* pricePrefix;
  const char* priceSuffix;
  // Holds the number of the chosen item, which may differ from the one on show.
  const char* currentKey;
  // The price image and text go with an item not yet owned, the select text with an owned one;
  // MoveShowcase shows one side or the other.
  ObjectRef& priceImage;
  ObjectRef& priceText;
  ObjectRef& selectText;
  ButtonRef& button;

  // The price of the item on show; a negative stored price counts as free.
  int Price() const {
    // For car 2 this reads "Car2UpgradedAmount". A stored -50 becomes 0, so paying the price can
    // never add to the funds.
    return std::max(0, engine::Settings().GetInt(Key(pricePrefix, index, priceSuffix)));
  }
};

// Opens on the car tab with the stored drone and car on show. A step of 0 draws a showcase without
// moving it. The index has to be set before that call, because both MoveShowcase and ShowPaints
// read it.
void MainUi::PrepareGarage() {
  engine::SettingsStore& store = engine::Settings();
  OnUpgradeCarClick();
  // A stored choice that is none of the garage's items leaves the first one on show.
  auto chosen = [&](const char* key, int count) {
    // With three items a stored 3 stays 3, while 0 or 4 becomes 1, so items[index - 1] stays
    // within the array.
    const int item = store.GetInt(key);
    return item >= 1 && item <= count ? item : 1;
  };
  CurrentDroneShowing = chosen(key::CurrentDrone, kDroneCount);
  DroneUpDown(0);
  CurrentCarShowing = chosen(key::CurrentCar, kCarCount);
  CarUpDown(0);
}

void MainUi::OnUpgradeCarPressed() {
  SetShown(UpgradePopUpPanel, false);
  SetShown(UpgradeCarPanel, true);
  SetShown(MainPanel, false);
}

void MainUi::DoneUpgrade() {
  SetShown(MainPanel, true);
  SetShown(UpgradeCarPanel, false);
  SetShown(SubMenuPaint, false);
  // Left from the paint shop, the garage would open next time on an empty list.
  SetShown(Upgrades, true);
}

// [SECTION] Tabs

void MainUi::SetUpgradeContainers(bool UpgradeCarBtnIsInteractable,
                                  bool UpgradePickupsBtnIsInteractable, bool CodexBtnIsInteractable,
                                  bool UpgradeCarContainerOnOff, bool UpgradePickupContainerOnOff,
                                  bool CodexContainerOnOff) {
  // The three buttons come first and the three containers follow in the same order: car, pickups,
  // codex.
  SetInteractable(UpgradeCarBtn, UpgradeCarBtnIsInteractable);
  SetInteractable(UpgradePickupsBtn, UpgradePickupsBtnIsInteractable);
  SetInteractable(CodexBtn, CodexBtnIsInteractable);
  SetShown(UpgradeCarContainer, UpgradeCarContainerOnOff);
  SetShown(UpgradePickupsContainer, UpgradePickupContainerOnOff);
  SetShown(CodexContainer, CodexContainerOnOff);
}

// The open tab's own button is switched off while the other two stay live. All six images are set,
// not just the pair that changes, so the result does not depend on which tab was open before.
void MainUi::OnUpgradeCarClick() {
  for (const ObjectRef* on : {&upgradeCarOnImage, &pickupOffImage, &droneOffImage}) {
    SetShown(*on, true);
  }
  for (const ObjectRef* off : {&upgradeCarOffImage, &droneOnImage, &pickupOnImage}) {
    SetShown(*off, false);
  }
  SetUpgradeContainers(false, true, true, true, false, false);
}

void MainUi::OnUpgradePickupClick() {
  for (const ObjectRef* on : {&droneOffImage, &upgradeCarOffImage, &pickupOnImage}) {
    SetShown(*on, true);
  }
  for (const ObjectRef* off : {&upgradeCarOnImage, &pickupOffImage, &droneOnImage}) {
    SetShown(*off, false);
  }
  SetUpgradeContainers(true, false, true, false, true, false);
}

// The droneOn and droneOff images serve as this tab's pair, beside CodexBtn and CodexContainer.
void MainUi::OnUpgradeCodexClick() {
  for (const ObjectRef* on : {&pickupOffImage, &upgradeCarOffImage, &droneOnImage}) {
    SetShown(*on, true);
  }
  for (const ObjectRef* off : {&upgradeCarOnImage, &droneOffImage, &pickupOnImage}) {
    SetShown(*off, false);
  }
  SetUpgradeContainers(true, true, false, false, false, true);
}

// [SECTION] Cars and drones

MainUi::Showcase MainUi::CarShowcase() {
  // The values go in by position and must follow the order of Showcase's fields. The price suffix
  // is "UpgradedAmount" here but "UpgradeAmount" for drones, and the two are not interchangeable.
  return {Cars.data(),      kCarCount,       CurrentCarShowing, UpCarButton,
          DownCarButton,    "CarNumber",     "Selected",        "Car",
          "UpgradedAmount", key::CurrentCar, CarCoinImage,      CarCoinTextObj,
          CarSelectTextObj, CarSelectButton};
}

MainUi::Showcase MainUi::DroneShowcase() {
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

// Moves the showcase by step and redraws it from the store; PurchaseOrSelect passes 0 to refresh
// the labels after a change.
void MainUi::MoveShowcase(const Showcase& showcase, int step) {
  engine::SettingsStore& store = engine::Settings();
  int& index = showcase.index;
  // The arrows keep the index in range; an index out of it shows nothing.
  auto item = [&](int i) -> ObjectRef* {
    return i >= 1 && i <= showcase.count ? &showcase.items[i - 1] : nullptr;
  };
  // The old item is hidden before the index moves, since afterwards nothing remembers which one it
  // was.
  if (ObjectRef* shown = item(index)) SetShown(*shown, false);
  index += step;
  // Arrows change only at the ends and next to them, which is enough for steps of one: going from
  // 1 to 2 brings the previous arrow back. A jump from 1 to 3 would leave it hidden.
  if (index == 1) SetShown(showcase.previous, false);
  if (index == 2) SetShown(showcase.previous, true);
  if (index == showcase.count - 1) SetShown(showcase.next, true);
  if (index == showcase.count) SetShown(showcase.next, false);
  if (ObjectRef* shown = item(index)) SetShown(*shown, true);
  const bool owned =
      store.GetString(Key(showcase.ownedPrefix, index, showcase.ownedSuffix)) == "Yes";
  SetShown(showcase.priceImage, !owned);
  SetShown(showcase.priceText, !owned);
  SetShown(showcase.selectText, owned);
  if (owned) {
    ShowOn(showcase.selectText, "Select");
  } else {
    ShowOn(showcase.priceText, std::to_string(showcase.Price()));
  }
  // The chosen item reads "Selected" and its button is off, as there is nothing left to buy or
  // choose.
  const bool current = index == store.GetInt(showcase.currentKey);
  if (current) ShowOn(showcase.selectText, "Selected");
  SetInteractable(showcase.button, !current);
}

// The swatches and the large picture are of the car on show, so they are redrawn after the index
// has moved.
void MainUi::CarUpDown(int step) {
  MoveShowcase(CarShowcase(), step);
  ShowPaints();
}

void MainUi::DroneUpDown(int step) { MoveShowcase(DroneShowcase(), step); }

// An owned item is simply made current, with no charge. Otherwise the price is taken from
// currencyKey's total, and refuse runs with nothing written if that falls short. Funds equal to
// the price are enough: 300 against 300 leaves 0.
void MainUi::PurchaseOrSelect(const Showcase& showcase, const char* currencyKey,
                              const std::function<void()>& showFunds,
                              const std::function<void()>& refuse) {
  engine::SettingsStore& store = engine::Settings();
  const int item = showcase.index;
  const std::string ownedKey = Key(showcase.ownedPrefix, item, showcase.ownedSuffix);
  if (store.GetString(ownedKey) == "Yes") {
    store.SetInt(showcase.currentKey, item);
  } else {
    const int price = showcase.Price();
    const int funds = store.GetInt(currencyKey);
    if (funds < price) {
      diamondStore->PlayPurchaseSound(false);
      refuse();
      return;
    }
    // Paid, owned and chosen in one write.
    store.Batch([&] {
      store.SetInt(currencyKey, funds - price);
      store.SetString(ownedKey, "Yes");
      store.SetInt(showcase.currentKey, item);
    });
    showFunds();
  }
  // Redraws in place, so the price gives way to "Selected" and the button goes off.
  MoveShowcase(showcase, 0);
  diamondStore->PlayPurchaseSound(true);
}

// Cars are paid for in diamonds and drones in coins, so each passes its own total, refresh and
// refusal.
void MainUi::PurchaseOrSelectCar() {
  PurchaseOrSelect(
      CarShowcase(), key::TotalDiamonds, [this] { totals->ShowDiamonds(); },
      [this] { diamondStore->NotEnoughDiamonds(); });
}

void MainUi::PurchaseOrSelectDrone() {
  PurchaseOrSelect(
      DroneShowcase(), key::TotalCoins, [this] { totals->SetAllTotalCoinTextsOfPanels(); },
      [this] { rewards->NotEnoughCash(); });
}

// [SECTION] Paints

void MainUi::OnPaintClick() {
  SetShown(Upgrades, false);
  SetShown(SubMenuPaint, true);
}

void MainUi::PreparePaints() {
  engine::SettingsStore& store = engine::Settings();
  // Paint 1 has no text to hide: PaintTexts starts at paint 2, hence the index n - 2.
  for (int n = 2; n <= 4; ++n) {
    if (store.GetString(Key("IsPaint", n, "Buy")) == "Yes") SetShown(PaintTexts[n - 2], false);
  }
  if (int paint = PaintNumber(store.GetString(key::CurrentPaint)); paint != 0) MarkPaint(paint);
}

// The paint must be 1 to 4, as it indexes the arrays directly; callers rule out PaintNumber's 0
// first.
void MainUi::SetPaintMark(int paint, bool marked) {
  if (const ObjectRef& button = Paints[paint - 1]) {
    if (engine::Transform* tick = button->transform().Find(obj::Tick)) {
      if (auto* image = tick->gameObject().GetComponent<engine::Image>()) image->SetEnabled(marked);
    }
  }
  // Goes whether the mark is set or cleared: a paint that is or was the current one has no further
  // use for the text.
  if (paint >= 2) SetShown(PaintTexts[paint - 2], false);
}

void MainUi::MarkPaint(int paint) {
  SetPaintMark(paint, true);
  ShowPaints();
}

void MainUi::ShowPaints() {
  // A stored paint that is none of the four drives as the first, so it shows as the first.
  const int paint = std::max(1, PaintNumber(engine::Settings().GetString(key::CurrentPaint)));
  for (int car = 1; car <= kCarCount; ++car) {
    if (engine::Image* picture = CarPictures[car - 1].get()) {
      picture->sprite = SpriteLibrary::PlayerCar(car, paint);
    }
  }
  // An index out of range, such as 0, is drawn as the nearest car.
  const int shown = std::clamp(CurrentCarShowing, 1, kCarCount);
  for (int n = 1; n <= 4; ++n) {
    // PaintSprites must be filled for the car on show before the lines below take the current
    // paint's picture from it.
    PaintSprites[n - 1] = SpriteLibrary::PlayerCar(shown, n);
    if (engine::Image* swatch = PaintCars[n - 1].get()) swatch->sprite = PaintSprites[n - 1];
  }
  if (CarImage) CarImage->sprite = PaintSprites[paint - 1];
  for (const ImageRef& dressed : DressedCars) {
    if (engine::Image* picture = dressed.get()) picture->sprite = PaintSprites[paint - 1];
  }
}

void MainUi::UnmarkCurrentPaint() {
  const int paint = PaintNumber(engine::Settings().GetString(key::CurrentPaint));
  if (paint != 0) SetPaintMark(paint, false);
}

void MainUi::UpgradeOrSelectPaint(std::string name) {
  engine::SettingsStore& store = engine::Settings();
  const int paint = PaintNumber(name);
  if (paint == 0) return;
  const std::string ownedKey = Key("IsPaint", paint, "Buy");
  const bool owned = store.GetString(ownedKey) == "Yes";
  if (paint == 1) {
    UnmarkCurrentPaint();
    if (!owned) return;
  } else if (!owned && store.GetInt(key::TotalCoins) < kPaintPrices[paint - 1]) {
    // The refusal comes before any unmarking, so the current paint keeps its tick.
    engine::Log::Debug("Not Enough Cash");
    rewards->NotEnoughCash();
    return;
  } else {
    // Finds the old paint through the stored name, so it has to run before the batch below
    // overwrites that name.
    UnmarkCurrentPaint();
  }
  store.Batch([&] {
    store.SetString(key::CurrentPaint, name);
    // An owned paint only becomes current; the charge and the owned flag belong to a first
    // purchase.
    if (!owned) {
      store.SetString(ownedKey, "Yes");
      store.SetInt(key::TotalCoins, store.GetInt(key::TotalCoins) - kPaintPrices[paint - 1]);
    }
  });
  MarkPaint(paint);
  if (!owned) totals->SetAllTotalCoinTextsOfPanels();
}

}  // namespace game
