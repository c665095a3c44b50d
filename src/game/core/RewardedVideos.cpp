/*
 * Plays a rewarded video and settles its outcome by purpose. Show writes the purpose to
 * GameManager::AdRequestFor and gives the ad service a callback; when the result comes, Route
 * looks that purpose up in Handlers and calls the matching handler with the asker, or with null if
 * it is gone. The purpose is one shared static read only at that moment, so it must still hold
 * what Show wrote.
 */
#include "game/core/RewardedVideos.h"

#include <map>

#include "engine/core/Api.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Names.h"
#include "game/core/SaturatingAdd.h"
#include "game/menu/MainUi.h"
#include "game/run/PlayUi.h"

namespace game {

namespace {

// The asker is null when it is gone (its scene was left while the video played): what a
// finished video pays is paid all the same.
using Handler = void (*)(engine::Behaviour* requester, engine::AdResult result);

void AddKey() {
  engine::SettingsStore& store = engine::Settings();
  // A total already at INT_MAX stays there instead of wrapping.
  store.SetInt("TotalKeys", SaturatingAdd(store.GetInt("TotalKeys"), 1));
}

// A null asker and one that is not a PlayUi both fail the cast and end here, as nothing is stored
// for this purpose.
void ResumeRun(engine::Behaviour* requester, engine::AdResult result) {
  auto* run = dynamic_cast<PlayUi*>(requester);
  if (!run) return;  // no run left to go on with
  if (result == engine::AdResult::Finished) {
    GameManager::RewardedForAd = "Yes";
    run->AdRewardedOrNotCo("Rewarded");
  } else {
    GameManager::NotRewardedFor = "Ad";
    run->AdRewardedOrNotCo("NotRewarded");
  }
}

// One key for a finished video, in the run or in the menu.
void GrantKey(engine::Behaviour* requester, engine::AdResult result) {
  auto* run = dynamic_cast<PlayUi*>(requester);
  // Paid before the test for a run, so the key counts even when the asker is gone or is not a
  // PlayUi.
  if (result == engine::AdResult::Finished) AddKey();
  if (!run) return;
  if (result == engine::AdResult::Finished) {
    run->KeyRewarded();
  } else {
    run->KeyVideoNotAvailable();
  }
}

void GrantMenuKey(engine::Behaviour* requester, engine::AdResult result) {
  auto* menu = dynamic_cast<MainUi*>(requester);
  if (result != engine::AdResult::Finished) {
    if (menu) menu->NotRewardedForKey();
    return;
  }
  // Stored before the menu is touched, because ShowKeyIcons below is given the total read back
  // from the store.
  AddKey();
  if (!menu) return;
  menu->keysUpdate();
  menu->ShowKeyIcons(engine::Settings().GetInt("TotalKeys"));
  menu->closeVideoPanel();
  menu->keyRewarded();
}

void PayCoins(engine::Behaviour* requester, engine::AdResult result) {
  const bool finished = result == engine::AdResult::Finished;
  if (auto* menu = dynamic_cast<MainUi*>(requester)) {
    menu->StartCoroutine(method::CoinsRewardedByAdOrNot,
                         std::string(finished ? "Rewarded" : "NotRewarded"));
  } else if (finished) {
    // Reached only without a menu: then no coroutine can take the outcome, so the coins go
    // straight into the stored total.
    engine::SettingsStore& store = engine::Settings();
    store.SetInt("TotalCoins", SaturatingAdd(store.GetInt("TotalCoins"), GameManager::AdCoins));
  }
}

// A finished video pays for one draw this launch; the draw plays in the menu.
void FreeDraw(engine::Behaviour* requester, engine::AdResult result) {
  auto* menu = dynamic_cast<MainUi*>(requester);
  if (!menu) return;
  if (result == engine::AdResult::Finished) {
    GameManager::IsLuckyDrawAd = true;
    menu->StartCoroutine(method::ProcessLuckyDraw);
  } else {
    menu->StartCoroutine(method::LuckyDrawAdNotAvailable);
  }
}

// Built on the first call, so it does not depend on the order in which other files' statics are
// initialised.
const std::map<std::string, Handler>& Handlers() {
  static const std::map<std::string, Handler> handlers = {
      {RewardedVideos::kResume, &ResumeRun},     {RewardedVideos::kKey, &GrantKey},
      {RewardedVideos::kKeyMain, &GrantMenuKey}, {RewardedVideos::kCoins, &PayCoins},
      {RewardedVideos::kLuckyDraw, &FreeDraw},
  };
  return handlers;
}

}  // namespace

void RewardedVideos::Show(const std::string& purpose, engine::Behaviour& requester) {
  GameManager::AdRequestFor = purpose;
  // The callback holds this Ref by value rather than the requester's reference, which may be dead
  // by the time the video ends.
  engine::Ref<engine::Behaviour> asker = &requester;
  engine::Ads().Show(engine::AdService::kVideo,
                     [asker](engine::AdResult result) { Route(asker.get(), result); });
}

void RewardedVideos::Route(engine::Behaviour* requester, engine::AdResult result) {
  auto it = Handlers().find(GameManager::AdRequestFor);
  // A purpose missing from the table pays nothing and leaves only a warning.
  if (it == Handlers().end()) {
    engine::Log::Warn("no handler for a rewarded video for '" + GameManager::AdRequestFor + "'");
    return;
  }
  it->second(requester, result);
}

}  // namespace game
