/*
 * Puts cars on show and sells their paints. Browsing and buying cars is left to a Showcase built
 * anew for each call, while paints are bought here with coins and remembered in the settings. The
 * sprites follow from CurrentCarShowing and the stored paint together, so both CarUpDown and
 * MarkPaint end in ShowPaints, which redraws them all.
 */
#include "game/menu/GarageCars.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/Garage.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/MenuView.h"
#include "game/menu/Showcase.h"

namespace game {

using namespace menu_view;

namespace {

// Key("IsPaint", 2, "Buy") gives "IsPaint2Buy", the setting that holds "Yes" once paint 2 is
// owned.
std::string Key(const char* prefix, int n, const char* suffix) {
  return prefix + std::to_string(n) + suffix;
}

// "Paint1".."Paint4" as 1..4; 0 for anything else.
int PaintNumber(const std::string& name) {
  for (int n = 1; n <= 4; ++n) {
    if (name == "Paint" + std::to_string(n)) return n;
  }
  return 0;
}

}  // namespace

void GarageCars::Prepare() {
  CurrentCarShowing = Showcase::Chosen(key::CurrentCar, kCarCount);
  CarUpDown(0);
}

// The values are matched to Showcase's fields by position alone, so two of the same type in the
// wrong order would still compile.
Showcase GarageCars::CarShowcase() {
  return {Cars.data(),      kCarCount,       CurrentCarShowing, UpCarButton,
          DownCarButton,    "CarNumber",     "Selected",        "Car",
          "UpgradedAmount", key::CurrentCar, CarCoinImage,      CarCoinTextObj,
          CarSelectTextObj, CarSelectButton};
}

void GarageCars::CarUpDown(int step) {
  CarShowcase().Move(step);
  ShowPaints();
}

void GarageCars::PurchaseOrSelectCar() {
  // Cars are priced in diamonds: the total's key, the refresh and the notice must all name the
  // same currency.
  CarShowcase().PurchaseOrSelect(
      *menu->diamondStore, key::TotalDiamonds, [this] { menu->totals->ShowDiamonds(); },
      [this] { menu->diamondStore->NotEnoughDiamonds(); });
}

// [SECTION] Paints

void GarageCars::OnPaintClick() {
  SetShown(menu->garage->Upgrades, false);
  SetShown(SubMenuPaint, true);
}

void GarageCars::PreparePaints() {
  engine::SettingsStore& store = engine::Settings();
  // Paint 1 has no price label, so the labels begin at paint 2: paint 4 uses element 2.
  for (int n = 2; n <= 4; ++n) {
    if (store.GetString(Key("IsPaint", n, "Buy")) == "Yes") SetShown(PaintTexts[n - 2], false);
  }
  if (int paint = PaintNumber(store.GetString(key::CurrentPaint)); paint != 0) MarkPaint(paint);
}

void GarageCars::SetPaintMark(int paint, bool marked) {
  // Works on the tick's Image, not its object. A missing button, tick or image is passed over.
  if (const ObjectRef& button = Paints[paint - 1]) {
    if (engine::Transform* tick = button->transform().Find(obj::Tick)) {
      if (auto* image = tick->gameObject().GetComponent<engine::Image>()) image->SetEnabled(marked);
    }
  }
  if (paint >= 2) SetShown(PaintTexts[paint - 2], false);
}

// ShowPaints reads the paint from the settings, not from this argument, so CurrentPaint must be
// stored before this is called for a new paint.
void GarageCars::MarkPaint(int paint) {
  SetPaintMark(paint, true);
  ShowPaints();
}

void GarageCars::ShowPaints() {
  // A stored paint that is none of the four drives as the first, so it shows as the first.
  const int paint = std::max(1, PaintNumber(engine::Settings().GetString(key::CurrentPaint)));
  for (int car = 1; car <= kCarCount; ++car) {
    if (engine::Image* picture = CarPictures[car - 1].get()) {
      picture->sprite = SpriteLibrary::PlayerCar(car, paint);
    }
  }
  // Keeps the car number within 1 to 8 before it picks the sprites.
  const int shown = std::clamp(CurrentCarShowing, 1, kCarCount);
  for (int n = 1; n <= 4; ++n) {
    PaintSprites[n - 1] = SpriteLibrary::PlayerCar(shown, n);
    if (engine::Image* swatch = PaintCars[n - 1].get()) swatch->sprite = PaintSprites[n - 1];
  }
  // Uses the sprites the loop above has just filled, so it has to follow it.
  if (CarImage) CarImage->sprite = PaintSprites[paint - 1];
  for (const ImageRef& dressed : DressedCars) {
    if (engine::Image* picture = dressed.get()) picture->sprite = PaintSprites[paint - 1];
  }
}

void GarageCars::UnmarkCurrentPaint() {
  const int paint = PaintNumber(engine::Settings().GetString(key::CurrentPaint));
  if (paint != 0) SetPaintMark(paint, false);
}

void GarageCars::UpgradeOrSelectPaint(std::string name) {
  engine::SettingsStore& store = engine::Settings();
  const int paint = PaintNumber(name);
  if (paint == 0) return;
  const std::string ownedKey = Key("IsPaint", paint, "Buy");
  const bool owned = store.GetString(ownedKey) == "Yes";
  if (paint == 1) {
    UnmarkCurrentPaint();
    if (!owned) return;
  } else if (!owned && store.GetInt(key::TotalCoins) < kPaintPrices[paint - 1]) {
    engine::Log::Debug("Not Enough Cash");
    menu->rewards->NotEnoughCash();
    return;
  } else {
    // Must come before the batch: it finds the old tick through CurrentPaint, which the batch
    // overwrites.
    UnmarkCurrentPaint();
  }
  // The choice, the ownership and the payment are stored together, so coins are not taken without
  // the paint being owned.
  store.Batch([&] {
    store.SetString(key::CurrentPaint, name);
    if (!owned) {
      store.SetString(ownedKey, "Yes");
      // The check above rules out a negative total: 200 coins less 150 for paint 2 leave 50.
      store.SetInt(key::TotalCoins, store.GetInt(key::TotalCoins) - kPaintPrices[paint - 1]);
    }
  });
  MarkPaint(paint);
  if (!owned) menu->totals->SetAllTotalCoinTextsOfPanels();
}

}  // namespace game
