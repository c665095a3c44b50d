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

using Handler = void (*)(engine::Behaviour& requester, engine::AdResult result);

void ResumeRun(engine::Behaviour& requester, engine::AdResult result) {
  auto* run = dynamic_cast<PlayUi*>(&requester);
  if (!run) return;
  if (result == engine::AdResult::Finished) {
    GameManager::RewardedForAd = "Yes";
    run->AdRewardedOrNotCo("Rewarded");
  } else {
    GameManager::NotRewardedFor = "Ad";
    run->AdRewardedOrNotCo("NotRewarded");
  }
}

void GrantKey(engine::Behaviour& requester, engine::AdResult result) {
  auto* run = dynamic_cast<PlayUi*>(&requester);
  if (!run) return;
  if (result == engine::AdResult::Finished) {
    run->KeyRewarded();
  } else {
    run->KeyVideoNotAvailable();
  }
}

// One key for a finished video, as in the run.
void GrantMenuKey(engine::Behaviour& requester, engine::AdResult result) {
  auto* menu = dynamic_cast<MainUi*>(&requester);
  if (!menu) return;
  if (result != engine::AdResult::Finished) {
    menu->NotRewardedForKey();
    return;
  }
  engine::SettingsStore& store = engine::Settings();
  store.SetInt("TotalKeys", SaturatingAdd(store.GetInt("TotalKeys"), 1));
  menu->keysUpdate();
  menu->ShowKeyIcons(store.GetInt("TotalKeys"));
  menu->closeVideoPanel();
  menu->keyRewarded();
}

void PayCoins(engine::Behaviour& requester, engine::AdResult result) {
  auto* menu = dynamic_cast<MainUi*>(&requester);
  if (!menu) return;
  menu->StartCoroutine(
      menu::CoinsRewardedByAdOrNot,
      std::string(result == engine::AdResult::Finished ? "Rewarded" : "NotRewarded"));
}

// A finished video pays for one draw this launch.
void FreeDraw(engine::Behaviour& requester, engine::AdResult result) {
  auto* menu = dynamic_cast<MainUi*>(&requester);
  if (!menu) return;
  if (result == engine::AdResult::Finished) {
    GameManager::IsLuckyDrawAd = true;
    menu->StartCoroutine(method::ProcessLuckyDraw);
  } else {
    menu->StartCoroutine(menu::LuckyDrawAdNotAvailable);
  }
}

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
  engine::Ref<engine::Behaviour> asker = &requester;
  engine::Ads().Show(engine::AdService::kVideo, [asker](engine::AdResult result) {
    if (engine::Behaviour* live = asker.get()) Route(*live, result);
  });
}

void RewardedVideos::Route(engine::Behaviour& requester, engine::AdResult result) {
  auto it = Handlers().find(GameManager::AdRequestFor);
  if (it == Handlers().end()) {
    engine::Log::Warn("no handler for a rewarded video for '" + GameManager::AdRequestFor + "'");
    return;
  }
  it->second(requester, result);
}

}  // namespace game
