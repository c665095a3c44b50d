#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AdService.h"

namespace engine {

class HouseAdViews;

// The ads shipped with the game: no network, only our own sibling game. The banner "loads" for
// a second after Initialize; a video is a full-screen card with a countdown in real time, so it
// runs while the game is paused. Its objects live in the world, kept across scene loads.
class HouseAdService : public AdService {
 public:
  static constexpr double kBannerLoadSeconds = 1.0;
  static constexpr double kSkipAfterSeconds = 2.0;

  // The sibling game the ads promote.
  struct Promo {
    std::string title = "ORBIT OUTRUN";
    std::string pitch = "Dodge meteors. Outrun the sun.";
    std::string callToAction = "PLAY FREE";
    std::string storePage;  // opened by a click on an ad; nothing when empty
  };
  struct Options {
    Promo promo;
    double videoSeconds = 5.0;
    bool videosAvailable = true;
  };

  HouseAdService();
  explicit HouseAdService(Options options);
  ~HouseAdService() override;

  using AdService::Show;
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placement) const override;
  void ShowBanner(const std::string& placement) override;
  void HideBanner() override;
  void Show(const std::string& placement, std::function<void(AdResult)> onResult) override;
  bool IsShowing() const override { return video_.has_value(); }

  // Off: every video fails, so that each "no video" path of the game can be played.
  void SetVideosAvailable(bool available) { options_.videosAvailable = available; }

 private:
  struct Video {
    std::function<void(AdResult)> onResult;
    double startedAt;
  };
  struct Deferred {
    std::function<void(AdResult)> onResult;
    AdResult result;
    int64_t frame;  // delivered on a later frame than this one
  };

  void Tick();
  void DeliverDeferred();
  void Finish(AdResult result);
  void Skip();
  void OpenStorePage() const;

  Options options_;
  bool initialized_ = false;
  double initializedAt_ = 0.0;
  bool bannerWanted_ = false;
  std::optional<Video> video_;
  std::vector<Deferred> deferred_;
  std::unique_ptr<HouseAdViews> views_;
};

}  // namespace engine
