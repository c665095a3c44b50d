// The house ad service as the game meets it: the banner across scene loads, objects rebuilt when
// destroyed, the video's real-time countdown, skip and input cover, and unavailable videos failing
// a frame later.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/HouseAdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Asks for something once, from inside a frame, as game code does.
class Asker : public Behaviour {
 public:
  std::function<void()> ask;
  void Update() override {
    // The exchange empties ask before the call runs, so a request is made in one frame only.
    if (ask) std::exchange(ask, nullptr)();
  }
};

// A house-ad service of its own beside the fixture's fake one; it goes before the engine.
class HouseAdServiceTest : public testing_support::EngineFixture {
 protected:
  // Makes the callback given to Show. It looks for HouseAdVideo at the moment the result arrives,
  // since a check after the step could not tell whether the overlay went before the callback or
  // after it.
  std::function<void(AdResult)> Collect() {
    return [this](AdResult result) {
      results.push_back(result);
      overlayGoneAtResult = world().Find("HouseAdVideo") == nullptr;
    };
  }
  std::string Countdown() { return Object("AdCountdown")->GetComponent<Text>()->text(); }
  bool Shown(const std::string& name) { return world().Find(name) != nullptr; }

  HouseAdService ads;
  std::vector<AdResult> results;
  bool overlayGoneAtResult = false;
};

TEST_F(HouseAdServiceTest, BannerLoadsForASecondThenStaysAcrossSceneLoads) {
  engine().scenes().Register("A", [](World& w) { w.CreateObject("SceneA"); });
  engine().scenes().Register("B", [](World& w) { w.CreateObject("SceneB"); });
  engine().scenes().LoadNow("A");
  ads.Initialize("game", false);
  ads.ShowBanner(AdService::kBanner);  // asked early: shows once loaded
  StepSeconds(0.9);
  EXPECT_FALSE(ads.IsReady(AdService::kBanner));
  EXPECT_FALSE(Shown("AdBanner"));

  // 0.9 s and 0.15 s make 1.05 s, just past the one-second load. Had this second call started the
  // load anew, the banner would not be ready below.
  ads.Initialize("game", false);  // every menu load does this; the load goes on
  StepSeconds(0.15);
  EXPECT_TRUE(ads.IsReady(AdService::kBanner));
  ASSERT_TRUE(Shown("AdBanner"));
  SDL_FRect strip = Object("AdBanner")->GetComponent<RectTransform>()->Rect();
  EXPECT_EQ(strip.y + strip.h, float(Canvas::kHeight));
  EXPECT_EQ(strip.w, float(Canvas::kWidth));
  EXPECT_EQ(strip.h, 150.0f);

  engine().scenes().LoadNow("B");
  Step();
  EXPECT_TRUE(Shown("AdBanner"));
  // No Step follows: hiding must take effect within the call.
  ads.HideBanner();
  EXPECT_FALSE(Shown("AdBanner"));
}

TEST_F(HouseAdServiceTest, DestroyedObjectsAreBuiltAgain) {
  ads.Initialize("game", false);
  StepSeconds(1.1);
  ads.ShowBanner(AdService::kBanner);
  // Takes away an object the service made, behind its back. The Step that follows must get through
  // without it, and the next ShowBanner must build it again.
  world().DestroyImmediate(Object("HouseAdBanner"));
  Step();
  ads.ShowBanner(AdService::kBanner);
  EXPECT_TRUE(Shown("AdBanner"));

  world().DestroyImmediate(Object("HouseAds"));
  ads.Show(Collect());
  Step();
  EXPECT_TRUE(Shown("AdCountdown"));
}

TEST_F(HouseAdServiceTest, VideoCountsDownInRealTimeWhileTheGameIsPaused) {
  // Scaled game time stands still from here, so a countdown that used it would never leave 5.
  Time::timeScale = 0.0f;
  ads.Initialize("game", false);
  // Ready straight after Initialize, while the banner needs a second to load.
  ASSERT_TRUE(ads.IsReady(AdService::kVideo));
  ads.Show(Collect());
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_FALSE(ads.IsReady(AdService::kVideo));  // one at a time
  Step();
  EXPECT_EQ(Countdown(), "5");
  // The number is rounded up: after 2.5 of the 5 seconds, 2.5 are left and "3" is shown. At 4.8 s
  // there is no result yet; the next 0.25 s passes the end.
  StepSeconds(2.5);
  EXPECT_EQ(Countdown(), "3");
  StepSeconds(2.3);
  EXPECT_TRUE(results.empty());

  StepSeconds(0.25);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_TRUE(overlayGoneAtResult);
  EXPECT_FALSE(ads.IsShowing());
  // Time running on after the end must not report the same video twice.
  StepSeconds(1.0);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(HouseAdServiceTest, SkipComesAfterTwoSecondsAndTheOverlayTakesEveryPointerAndKey) {
  auto* events = world().CreateObject("EventSystem")->AddComponent<EventSystem>();
  GameObject* canvas = world().CreateObject("GameCanvas");
  // The game's button fills its whole canvas, so a pointer event that got past the overlay would
  // land on it and raise gameClicks.
  canvas->AddComponent<Canvas>()->sortingOrder = 10;
  GameObject* under = world().CreateObject("GameButton", canvas);
  under->AddComponent<RectTransform>()->Stretch();
  int gameClicks = 0;
  auto* gameButton = under->AddComponent<Button>();
  gameButton->onClick.emplace_back([&] { ++gameClicks; });
  ads.Initialize("game", false);
  ads.Show(Collect());
  Step();

  // Tries the game's button by pointer and by a bound key while the video covers it. The count of
  // 0 at the end shows that neither arrived.
  events->PointerDown({540, 200});
  events->PointerUp({540, 200});
  events->BindKeyClick("Return", {gameButton});
  events->KeyDown("Return");
  events->KeyUp("Return");
  // Too early: the skip button cannot be clicked in the first two seconds.
  EXPECT_FALSE(events->Click("AdSkip"));
  StepSeconds(2.0);
  SDL_FRect skip = Object("AdSkip")->GetComponent<RectTransform>()->Rect();
  glm::vec2 centre{skip.x + skip.w / 2, skip.y + skip.h / 2};
  Selectable* hit = events->HitTest(centre);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject().name, "AdSkip");
  events->PointerDown(centre);
  // The result comes from the click itself, with no Step in between.
  events->PointerUp(centre);

  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
  EXPECT_TRUE(overlayGoneAtResult);
  EXPECT_EQ(gameClicks, 0);
}

TEST_F(HouseAdServiceTest, UnavailableVideosFailOnTheNextFrameNeverAtOnce) {
  auto* asker = world().CreateObject("Asker")->AddComponent<Asker>();
  struct Case {
    const char* name;
    std::function<void(HouseAdService&)> setUp;
    std::string placement;
  };
  const std::vector<Case> cases = {
      {"not initialised", [](HouseAdService&) {}, AdService::kVideo},
      {"videos off",
       [](HouseAdService& s) {
         s.Initialize("game", false);
         s.SetVideosAvailable(false);
       },
       AdService::kVideo},
      {"not a video placement", [](HouseAdService& s) { s.Initialize("game", false); },
       AdService::kBanner},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new service for each case, so that neither the objects nor the settings of one case carry
    // over to the next.
    HouseAdService service;
    c.setUp(service);
    results.clear();
    EXPECT_FALSE(service.IsReady(c.placement));
    // Asked from a frame twice: before the service has objects, then with them running.
    for (size_t round = 0; round < 2; ++round) {
      // The lambda holds service and c by reference. That is sound because the next Step runs it
      // and Asker drops it, before either goes out of scope.
      asker->ask = [&] { service.Show(c.placement, Collect()); };
      Step();
      // The frame that asks adds no result and the frame after adds one: the counts run 0, 1 in
      // the first round and 1, 2 in the second.
      EXPECT_EQ(results.size(), round);
      Step();
      EXPECT_EQ(results.size(), round + 1);
    }
    EXPECT_EQ(results, std::vector<AdResult>(2, AdResult::Failed));
    EXPECT_FALSE(Shown("HouseAdVideo"));
  }
}

}  // namespace
}  // namespace engine
