/*
 * Steps through the garage's items and buys or selects the one on show. Ownership, prices and the
 * current item live in the settings store under keys built from the item's number, and Move reads
 * them again each time it draws. PurchaseOrSelect therefore writes the store first and then calls
 * Move(0) to bring the display up to date.
 */
#include "game/menu/Showcase.h"

#include <algorithm>
#include <string>

#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

namespace {

// The label a scene object carries, shown or not.
void ShowOn(const MenuRefs::ObjectRef& object, const std::string& text) {
  if (engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr) {
    label->SetText(text);
  }
}

// Joins the parts with no separator, so prefix and suffix must carry any they need.
std::string Key(const char* prefix, int n, const char* suffix) {
  return prefix + std::to_string(n) + suffix;
}

}  // namespace

// Items count from 1: with a count of 5, a stored 0 or 6 gives item 1.
int Showcase::Chosen(const char* key, int count) {
  const int item = engine::Settings().GetInt(key);
  return item >= 1 && item <= count ? item : 1;
}

int Showcase::Price() const {
  return std::max(0, engine::Settings().GetInt(Key(pricePrefix, index, priceSuffix)));
}

// Const although the index changes, because index is a reference to a number kept elsewhere.
void Showcase::Move(int step) const {
  engine::SettingsStore& store = engine::Settings();
  // The arrows keep the index in range; an index out of it shows nothing.
  auto item = [&](int i) -> MenuRefs::ObjectRef* {
    // Item 1 is items[0].
    return i >= 1 && i <= count ? &items[i - 1] : nullptr;
  };
  if (MenuRefs::ObjectRef* shown = item(index)) SetShown(*shown, false);
  index += step;
  // The arrows change only at the ends and one item inside them, which suffices for steps of one.
  // With 5 items, going from 5 to 4 shows next again, and going from 2 to 1 hides previous.
  if (index == 1) SetShown(previous, false);
  if (index == 2) SetShown(previous, true);
  if (index == count - 1) SetShown(next, true);
  if (index == count) SetShown(next, false);
  if (MenuRefs::ObjectRef* shown = item(index)) SetShown(*shown, true);
  // Only the exact value "Yes" counts as owned.
  const bool owned = store.GetString(Key(ownedPrefix, index, ownedSuffix)) == "Yes";
  SetShown(priceImage, !owned);
  SetShown(priceText, !owned);
  SetShown(selectText, owned);
  if (owned) {
    ShowOn(selectText, "Select");
  } else {
    ShowOn(priceText, std::to_string(Price()));
  }
  const bool current = index == store.GetInt(currentKey);
  // Replaces the "Select" written above; the current item's button is disabled, as there is
  // nothing left to choose.
  if (current) ShowOn(selectText, "Selected");
  SetInteractable(button, !current);
}

void Showcase::PurchaseOrSelect(DiamondStore& sounds, const char* currencyKey,
                                const std::function<void()>& showFunds,
                                const std::function<void()>& refuse) const {
  engine::SettingsStore& store = engine::Settings();
  const int item = index;
  const std::string ownedKey = Key(ownedPrefix, item, ownedSuffix);
  if (store.GetString(ownedKey) == "Yes") {
    store.SetInt(currentKey, item);
  } else {
    const int price = Price();
    const int funds = store.GetInt(currencyKey);
    // Funds equal to the price are enough: 100 of 100 buys and leaves 0. A refusal returns before
    // anything is written or redrawn.
    if (funds < price) {
      sounds.PlayPurchaseSound(false);
      refuse();
      return;
    }
    // Paid, owned and chosen in one write.
    store.Batch([&] {
      store.SetInt(currencyKey, funds - price);
      store.SetString(ownedKey, "Yes");
      store.SetInt(currentKey, item);
    });
    showFunds();
  }
  // Has to follow the writes, since it reads ownership and the current item from the store.
  Move(0);
  sounds.PlayPurchaseSound(true);
}

}  // namespace game
