#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AdService.h"

namespace testing_support {

// Records what the game asks of the ad service; the test decides how each video ends.
class FakeAdService : public engine::AdService {
 public:
  using AdService::Show;
  void Initialize(const std::string& gameId, bool testMode) override;
  // Every placement is ready unless the test says otherwise.
  bool IsReady(const std::string& placement) const override;
  void ShowBanner(const std::string& placement) override;
  void HideBanner() override { bannerShown = false; }
  void Show(const std::string& placement, std::function<void(engine::AdResult)> onResult) override;
  bool IsShowing() const override { return !pending_.empty(); }

  void SetReady(const std::string& placement, bool ready) { ready_[placement] = ready; }
  // Ends the oldest video still playing; fails the test when none is.
  void Resolve(engine::AdResult result);

  int initializeCalls = 0;
  std::string gameId;
  bool testMode = false;
  std::vector<std::string> banners;  // placements, one per ShowBanner
  bool bannerShown = false;
  std::vector<std::string> videos;  // placements, one per Show

 private:
  std::map<std::string, bool> ready_;
  std::deque<std::function<void(engine::AdResult)>> pending_;
};

}  // namespace testing_support
