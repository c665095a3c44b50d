#pragma once

#include <functional>

#include "game/menu/MenuRefs.h"

namespace game {

class DiamondStore;

// The garage's car or drone showcase: which keys, objects and controls one display step uses.
struct Showcase {
  MenuRefs::ObjectRef* items;
  int count;
  int& index;
  MenuRefs::ObjectRef& previous;  // hidden at the first item
  MenuRefs::ObjectRef& next;      // hidden at the last item
  const char* ownedPrefix;
  const char* ownedSuffix;
  const char* pricePrefix;
  const char* priceSuffix;
  const char* currentKey;
  MenuRefs::ObjectRef& priceImage;
  MenuRefs::ObjectRef& priceText;
  MenuRefs::ObjectRef& selectText;
  MenuRefs::ButtonRef& button;

  // The item stored under key, or the first one when that is none of the count.
  static int Chosen(const char* key, int count);
  // The price of the item on show; a negative stored price counts as free.
  int Price() const;
  // Moves the item on show by step; 0 refreshes it.
  void Move(int step) const;
  // Buys the item on show with currencyKey if it is not owned (then shows the funds left), and
  // makes it current; too few funds call refuse.
  void PurchaseOrSelect(DiamondStore& sounds, const char* currencyKey,
                        const std::function<void()>& showFunds,
                        const std::function<void()>& refuse) const;
};

}  // namespace game
