#pragma once

#include <functional>
#include <string>

namespace engine {

enum class AdResult { Finished, Skipped, Failed };

// Banners and videos from an ad network. Results always arrive on a later frame than the
// Show that asked for them, so callers need not be re-entrant.
class AdService {
 public:
  static constexpr const char* kVideo = "video";    // the default video placement
  static constexpr const char* kBanner = "banner";  // the default banner placement

  virtual ~AdService() = default;

  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void ShowBanner(const std::string& placement) = 0;
  virtual void HideBanner() = 0;
  // Plays a video; onResult is called once, after the video has gone.
  virtual void Show(const std::string& placement, std::function<void(AdResult)> onResult) = 0;
  void Show(std::function<void(AdResult)> onResult) { Show(kVideo, std::move(onResult)); }
  virtual bool IsShowing() const = 0;
};

}  // namespace engine
