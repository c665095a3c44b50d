/*
 * Pays video rewards by reading a balance from the settings store, adding to it and writing it
 * back; the sum saturates, so a balance at INT_MAX stays there.
 */
#include "game/core/RewardedVideos.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/SaturatingAdd.h"

namespace game {

void RewardedVideos::AddKey() {
  engine::SettingsStore& store = engine::Settings();
  store.SetInt(key::TotalKeys, SaturatingAdd(store.GetInt(key::TotalKeys), 1));
}

// Pays whatever the session's AdCoins holds at this moment, so it has to be set beforehand.
void RewardedVideos::PayAdCoins() {
  engine::SettingsStore& store = engine::Settings();
  store.SetInt(key::TotalCoins,
               SaturatingAdd(store.GetInt(key::TotalCoins), GameManager::session.AdCoins));
}

}  // namespace game
