/*
 * Stands in for the ad service by recording calls in public fields and queueing each video's
 * callback until Resolve hands it a result.
 */
#include "support/FakeAdService.h"

#include <gtest/gtest.h>

namespace testing_support {

void FakeAdService::Initialize(const std::string& id, bool test) {
  ++initializeCalls;
  gameId = id;
  testMode = test;
}

bool FakeAdService::IsReady(const std::string& placement) const {
  auto it = ready_.find(placement);
  return it == ready_.end() || it->second;
}

void FakeAdService::ShowBanner(const std::string& placement) {
  banners.push_back(placement);
  bannerShown = true;
}

void FakeAdService::Show(const std::string& placement,
                         std::function<void(engine::AdResult)> onResult) {
  videos.push_back(placement);
  pending_.push_back(std::move(onResult));
}

void FakeAdService::Resolve(engine::AdResult result) {
  if (pending_.empty()) {
    ADD_FAILURE() << "no video is playing";
    return;
  }
  // Taken off the queue before it is called, so a callback that checks IsShowing or starts another
  // video finds this one already ended.
  auto onResult = std::move(pending_.front());
  pending_.pop_front();
  if (onResult) onResult(result);
}

}  // namespace testing_support
