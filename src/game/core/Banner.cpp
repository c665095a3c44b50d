/*
 * Polls the ad service from a coroutine until a placement is ready, then shows its banner.
 */
#include "game/core/Banner.h"

#include "engine/platform/AdService.h"
#include "engine/platform/ServiceCalls.h"

namespace game {

// The placement is taken by value because the coroutine outlives the call.
engine::Routine Banner::ShowWhenReady(std::string placement) {
  engine::AdService& ads = engine::Ads();
  while (!ads.IsReady(placement)) co_await engine::WaitForSeconds{0.5};
  ads.ShowBanner(placement);
}

}  // namespace game
