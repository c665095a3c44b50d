#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/AdService.h"

namespace game {

// Rewarded videos: records what a video is for in GameManager::AdRequestFor, asks the ad
// service for it and hands the outcome to the handler of that purpose. An outcome that
// arrives after the object that asked for it is gone (its scene was left) still pays what a
// finished video earns; only its panels are not shown.
class RewardedVideos {
 public:
  static constexpr const char* kResume = "Resume";        // a continue on the game-over screen
  static constexpr const char* kKey = "key";              // a key on the run's no-keys panel
  static constexpr const char* kKeyMain = "KeyMain";      // a key on the menu's no-keys panel
  static constexpr const char* kCoins = "Coins";          // coins from the menu
  static constexpr const char* kLuckyDraw = "LuckyDraw";  // a free lucky draw

  static void Show(const std::string& purpose, engine::Behaviour& requester);

 private:
  // By GameManager::AdRequestFor as it stands when the video ends.
  static void Route(engine::Behaviour* requester, engine::AdResult result);
};

}  // namespace game
