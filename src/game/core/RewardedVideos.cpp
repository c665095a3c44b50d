#include "game/core/RewardedVideos.h"

#include <map>

#include "engine/core/Api.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "game/core/GameManager.h"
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

// The menu's purposes ("KeyMain", "Coins", "LuckyDraw") join this table with the menu.
const std::map<std::string, Handler>& Handlers() {
  static const std::map<std::string, Handler> handlers = {
      {RewardedVideos::kResume, &ResumeRun},
      {RewardedVideos::kKey, &GrantKey},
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
