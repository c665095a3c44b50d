#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/platform/AdService.h"
#include "engine/platform/ServiceCalls.h"

namespace game {

// Rewarded videos: asks the ad service for one and hands its outcome to what the asker bound to
// it when asking. An outcome that arrives after the asker is gone (its scene was left) reaches
// the outcome with a null asker: what a finished video earns is paid all the same, only the
// asker's panels are not shown.
class RewardedVideos {
 public:
  template <class Asker>
  using Outcome = std::function<void(std::type_identity_t<Asker>* asker, engine::AdResult result)>;

  template <class Asker>
  static void Show(Asker& asker, Outcome<Asker> outcome) {
    engine::Ref<Asker> ref = &asker;
    engine::Ads().Show(engine::AdService::kVideo,
                       [ref, outcome](engine::AdResult result) { outcome(ref.get(), result); });
  }

  // What finished videos pay, wherever they were asked for.
  static void AddKey();
  static void PayAdCoins();
};

}  // namespace game
