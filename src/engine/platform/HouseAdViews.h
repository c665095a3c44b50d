#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/HouseAdService.h"

namespace engine {

class Image;
class Text;

// The house ads' objects: a root kept across scene loads (its behaviour drives the service
// every frame), a banner strip and a full-screen video card. Built on first use and rebuilt
// when something destroyed them.
class HouseAdViews {
 public:
  static constexpr int kBannerOrder = 900;
  static constexpr int kVideoOrder = 1000;  // above every canvas of the game
  static constexpr float kBannerHeight = 150.0f;

  struct Handlers {
    std::function<void()> tick;     // every frame, in real time
    std::function<void()> skip;     // the skip button
    std::function<void()> install;  // a click on the promoted game
  };

  HouseAdViews(HouseAdService::Promo promo, Handlers handlers);
  ~HouseAdViews();
  HouseAdViews(const HouseAdViews&) = delete;
  HouseAdViews& operator=(const HouseAdViews&) = delete;

  void EnsureBuilt();
  void SetBannerShown(bool shown);
  void SetVideoShown(bool shown);
  void ShowCountdown(double elapsed, double total);

 private:
  void Build();
  GameObject* BuildBanner(GameObject* root);
  GameObject* BuildVideo(GameObject* root);
  void BuildCard(GameObject* parent);
  void BuildTimer(GameObject* parent);

  HouseAdService::Promo promo_;
  Handlers handlers_;
  Ref<GameObject> root_;
  Ref<GameObject> banner_;
  Ref<GameObject> video_;
  Ref<GameObject> skip_;
  Ref<Text> skipWait_;
  Ref<Text> countdown_;
  Ref<Image> progress_;
};

}  // namespace engine
