/*
 * Holds the parts shared by coin purchases: looking up a price, checking it against the coins, and
 * charging it. BuyStep does the first two and then calls adjust, without calling Charge itself, so
 * the coins are left for adjust to take.
 */
#include "game/menu/StepPurchase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"
#include "game/core/SaturatingAdd.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"

namespace game::step_purchase {

int StepPrice(const std::string& pricePrefix, int counter) {
  // The key is prefix, counter and "UpgradeAmount" in a row, so counter 3 reads prefix +
  // "3UpgradeAmount".
  return std::max(
      0, engine::Settings().GetInt(pricePrefix + std::to_string(counter) + "UpgradeAmount"));
}

bool CanPay(MainUi& menu, int price) {
  const bool affordable = engine::Settings().GetInt(key::TotalCoins) >= price;
  // Sounds for both outcomes, so the buy sound is requested before adjust runs.
  menu.diamondStore->PlayPurchaseSound(affordable);
  if (!affordable) {
    engine::Log::Debug("Not Enough");
    menu.rewards->NotEnoughCash();
  }
  return affordable;
}

void Charge(int price) {
  engine::SettingsStore& store = engine::Settings();
  // A price from StepPrice is never negative, so negating it cannot overflow.
  store.SetInt(key::TotalCoins, SaturatingAdd(store.GetInt(key::TotalCoins), -price));
}

void BuyStep(MainUi& menu, int counter, const std::string& pricePrefix, const char* logLine,
             const std::function<void(int counter, int price)>& adjust) {
  const int price = StepPrice(pricePrefix, counter);
  if (!CanPay(menu, price)) return;
  // A null logLine skips the log.
  if (logLine) engine::Log::Debug(logLine);
  adjust(counter, price);
}

}  // namespace game::step_purchase
