/*
 * Serves a banner and a timed video from local views, and reports how each video request ended
 * through its callback. Nothing is ready before Initialize. Show starts a video or queues a
 * failure, and the Tick handler given to the views then moves everything on: it delivers queued
 * failures, refreshes the banner and ends the video when its time is up. Times are unscaled, so
 * the game's time scale does not slow an ad.
 */
#include "engine/platform/HouseAdService.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/HouseAdViews.h"
#include "engine/platform/StorePage.h"

namespace engine {

HouseAdService::HouseAdService() : HouseAdService(Options{}) {}

// The handlers capture this, so the service has to stay at one address while the views can call
// them.
HouseAdService::HouseAdService(Options options)
    : options_(std::move(options)),
      views_(std::make_unique<HouseAdViews>(
          options_.promo, HouseAdViews::Handlers{[this] { Tick(); }, [this] { Skip(); },
                                                 [this] { OpenStorePage(); }})) {}

HouseAdService::~HouseAdService() = default;

void HouseAdService::Initialize(const std::string& gameId, bool testMode) {
  // Every menu load initialises again; the banner that has loaded stays loaded.
  if (initialized_) return;
  initialized_ = true;
  initializedAt_ = Time::unscaledTime;
  Log::Debug("house ads for " + gameId + (testMode ? " (test mode)" : ""));
}

// A video is not ready while another plays, so a second request fails instead of replacing the
// first callback.
bool HouseAdService::IsReady(const std::string& placement) const {
  if (!initialized_) return false;
  if (placement == kBanner) {
    return Time::unscaledTime - initializedAt_ + Time::kEpsilon >= kBannerLoadSeconds;
  }
  if (placement == kVideo) return options_.videosAvailable && !video_;
  return false;
}

void HouseAdService::ShowBanner(const std::string& placement) {
  if (placement != kBanner) {
    Log::WarnOnce("house-ad-banner-" + placement, "no banner placement named " + placement);
    return;
  }
  // The wish is kept even when the banner has not loaded yet; Tick shows it once it is ready.
  bannerWanted_ = true;
  views_->SetBannerShown(IsReady(kBanner));
}

void HouseAdService::HideBanner() {
  bannerWanted_ = false;
  views_->SetBannerShown(false);
}

void HouseAdService::Show(const std::string& placement, std::function<void(AdResult)> onResult) {
  if (!IsReady(placement)) {
    views_->EnsureBuilt();  // its pump delivers the failure
    // Stamped with the current frame, so the caller never gets its failure from inside Show.
    deferred_.push_back({std::move(onResult), AdResult::Failed, Time::frameCount});
    return;
  }
  video_ = Video{std::move(onResult), Time::unscaledTime};
  views_->ShowCountdown(0.0, options_.videoSeconds);
  views_->SetVideoShown(true);
}

void HouseAdService::Tick() {
  // Comes before the test of video_, since a callback delivered here may start a video.
  DeliverDeferred();
  views_->SetBannerShown(bannerWanted_ && IsReady(kBanner));
  if (!video_) return;
  double elapsed = Time::unscaledTime - video_->startedAt;
  if (elapsed + Time::kEpsilon >= options_.videoSeconds) {
    Finish(AdResult::Finished);
  } else {
    views_->ShowCountdown(elapsed, options_.videoSeconds);
  }
}

// A failure queued in frame 10 stays put during frame 10 and is due from frame 11. Due entries
// leave deferred_ before any callback runs, because a callback that calls Show can append to it.
void HouseAdService::DeliverDeferred() {
  auto firstDue = std::stable_partition(deferred_.begin(), deferred_.end(), [](const Deferred& d) {
    return d.frame >= Time::frameCount;
  });
  std::vector<Deferred> due(std::make_move_iterator(firstDue),
                            std::make_move_iterator(deferred_.end()));
  deferred_.erase(firstDue, deferred_.end());
  // A callback may ask for the next video: it queues behind these.
  for (Deferred& d : due) {
    if (d.onResult) d.onResult(d.result);
  }
}

// The callback is moved out and called last: by then video_ is empty and the view hidden, so it
// can start another video at once without that one being cleared or hidden here.
void HouseAdService::Finish(AdResult result) {
  std::function<void(AdResult)> onResult = std::move(video_->onResult);
  video_.reset();
  views_->SetVideoShown(false);
  if (onResult) onResult(result);
}

// Does nothing without a video or before kSkipAfterSeconds have passed.
void HouseAdService::Skip() {
  if (video_ && Time::unscaledTime - video_->startedAt + Time::kEpsilon >= kSkipAfterSeconds) {
    Finish(AdResult::Skipped);
  }
}

void HouseAdService::OpenStorePage() const {
  if (!options_.promo.storePage.empty()) StorePage::Open(options_.promo.storePage);
}

}  // namespace engine
