// A video on top takes every key and pad button from what lies under it, skips with its own keys
// once it may, and holds the autoplay driver back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/AdService.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/HouseAdService.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/SceneCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/hud/RunResults.h"
#include "game/menu/LuckyDraw.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/run/AutoPilot.h"
#include "game/scenes/EffectTemplates.h"
#include "support/GameFixture.h"

// A video on screen is the top of everything: whatever the player presses while it plays, on
// keys or on a pad, nothing of the game under it acts and no ring is drawn there. These run
// the house ads the game ships, so that their own overlay is on screen.

namespace {

using game::GameManager;
using game::MainUi;
using game::PlayUi;

// What the player could have changed under the video.
struct Below {
  std::set<std::string> stored;  // "key=value"
  std::set<std::string> shown;   // the game's panels and controls shown, by name
  engine::EventSystem* events;   // another after a scene load
};

// What is in one and not in the other, marked.
void Differences(const std::set<std::string>& was, const std::set<std::string>& is,
                 const std::string& gone, const std::string& came, std::vector<std::string>& out) {
  for (const std::string& item : was) {
    if (!is.count(item)) out.push_back(gone + item);
  }
  for (const std::string& item : is) {
    if (!was.count(item)) out.push_back(came + item);
  }
}

bool Within(const engine::GameObject& object, const std::string& ancestor) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (t->gameObject().name == ancestor) return true;
  }
  return false;
}

class VideoOnTopTest : public testing_support::GameFixture {
 public:
  // For the videos' set-ups in the table.
  using GameFixture::Step;

  VideoOnTopTest() : GameFixture(nullptr, std::make_unique<engine::HouseAdService>()) {
    if (!engine().templates().Has(game::EffectTemplates::kCountdownSfx)) {
      game::EffectTemplates::Register(engine().templates());
    }
  }

  engine::EventSystem& Events() { return *engine::EventSystem::current(); }
  bool VideoShown() { return engine::Ads().IsShowing() && engine::Find("HouseAdVideo"); }

  // A run in car 1 with armour enough for the road, ended: the continue offer is up.
  PlayUi& DieInARun(int keys) {
    LoadScene(game::scene::Main);
    Step();  // the menu starts the ads
    store().SetString(game::key::IsPlayTutorial, "No");
    store().SetInt(game::key::CurrentCar, 1);
    store().SetInt(game::key::PlayerMaxArmor, 1000);
    store().SetInt(game::key::Level, 5);
    store().SetInt(game::key::TotalCoins, 1000);
    store().SetInt(game::key::TotalKeys, keys);
    LoadScene(game::scene::Play);
    Step();
    PlayUi& run = *engine::FindObjectOfType<PlayUi>();
    run.state->UpdateHealth(int(run.hud->HealthSlider->maxValue()));
    StepSeconds(1.05);
    return run;
  }
  // The menu past its first wait and welcome, with coins and keys to spend.
  MainUi& OpenMenu() {
    store().SetString("Ad1Shown", "Yes");
    store().SetInt(game::key::TotalCoins, 1000);
    store().SetInt(game::key::TotalKeys, 5);
    GameManager::session.IsLuckyDrawCoins = GameManager::session.IsLuckyDrawAd = false;
    LoadScene(game::scene::Main);
    StepSeconds(2.2);
    if (engine::GameObject* welcome = engine::Find("InstructionsPanel")) welcome->SetActive(false);
    Step();
    return *engine::FindObjectOfType<MainUi>();
  }

  Below Now() {
    Below below{{}, {}, engine::EventSystem::current()};
    for (const auto& [key, value] : store().All()) {
      std::string text = std::visit(
          [](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
              return v;
            } else {
              return std::to_string(v);
            }
          },
          value);
      below.stored.insert(key + "=" + text);
    }
    for (const auto& object : world().objects()) {
      const bool panelOrControl =
          object->GetComponent<engine::FocusScope>() || object->GetComponent<engine::Selectable>();
      if (object->activeInHierarchy() && panelOrControl && !Within(*object, "HouseAds")) {
        below.shown.insert(object->name);
      }
    }
    return below;
  }
  // What changed since then: stored values, objects shown or hidden, a scene loaded.
  std::vector<std::string> ChangesSince(const Below& before) {
    const Below now = Now();
    std::vector<std::string> changes;
    Differences(before.stored, now.stored, "was stored: ", "stored: ", changes);
    Differences(before.shown, now.shown, "hidden: ", "shown: ", changes);
    if (now.events != before.events) changes.push_back("a scene loaded");
    return changes;
  }
  // Where the ring is drawn, "-" for nowhere.
  std::string Ring() {
    engine::Selectable* ring = Events().VisibleFocus();
    if (!ring) return "-";
    return (Within(ring->gameObject(), "HouseAdVideo") ? "" : "under the video: ") +
           ring->gameObject().name;
  }
};

struct Video {
  const char* name;
  std::function<void(VideoOnTopTest&)> show;
};

std::ostream& operator<<(std::ostream& out, const Video& video) { return out << video.name; }

class EachVideo : public VideoOnTopTest, public testing::WithParamInterface<Video> {};

// Each key path of the focus and of the game's own bindings, on keys and on the pad: the
// press, back, the moves, pause (a key-click binding) and the steering (a held slider).
struct KeyCase {
  const char* path;
  const char* key;
};
constexpr KeyCase kKeys[] = {
    {"press", "Return"},  {"press", "PadA"},    {"press", "Space"},
    {"back", "Escape"},   {"back", "PadB"},     {"back", "Backspace"},
    {"move", "Right"},    {"move", "PadRight"}, {"move", "Left"},
    {"move", "PadLeft"},  {"move", "Down"},     {"move", "PadDown"},
    {"move", "Tab"},      {"key click", "P"},   {"key click", "PadStart"},
    {"held slider", "D"}, {"held slider", "A"}, {"held slider", "PadRightTrigger"},
};

TEST_P(EachVideo, NothingUnderItHearsAKeyOrAPadButton) {
  GetParam().show(*this);
  ASSERT_TRUE(VideoShown());
  // Skip is allowed after 2 s of the video; every key here goes before that.
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(std::string(c.path) + " by " + c.key);
    const Below before = Now();
    Events().KeyDown(c.key);
    Step(3);  // held for a moment, as a steering key is
    Events().KeyUp(c.key);
    Step();
    ASSERT_TRUE(VideoShown());
    EXPECT_EQ(ChangesSince(before), std::vector<std::string>{});
    EXPECT_EQ(Ring(), "-");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Videos, EachVideo,
    testing::Values(Video{"ContinueOffer",
                          [](VideoOnTopTest& test) {
                            test.DieInARun(3);
                            ASSERT_TRUE(test.Events().Click(game::play::GameOverAdBtn));
                          }},
                    Video{"AfterTheResults",
                          [](VideoOnTopTest& test) {
                            PlayUi& run = test.DieInARun(3);
                            run.offer->OnAdTimeOver();
                            run.results->SkipCounting();
                            for (int i = 0; i < 600 && !engine::Find(game::play::Home); ++i)
                              test.Step();
                          }},
                    Video{"RunKey",
                          [](VideoOnTopTest& test) {
                            test.DieInARun(0).Restart();
                            ASSERT_TRUE(test.Events().Click(game::play::watchVideoForKeyinPlayUi));
                          }},
                    Video{"MenuCoins",
                          [](VideoOnTopTest& test) {
                            test.OpenMenu().rewards->OpenEarnCoinPanel();
                            ASSERT_TRUE(test.Events().Click("EarnCoinsVideo"));
                          }},
                    Video{"MenuKey",
                          [](VideoOnTopTest& test) {
                            test.OpenMenu().rewards->OpenKeyVideoPanel();
                            ASSERT_TRUE(test.Events().Click(game::menu::watchVideoForKey));
                          }},
                    Video{"LuckyDraw",
                          [](VideoOnTopTest& test) {
                            test.OpenMenu().luckyDraw->LuckyDrawDiceClick();
                            ASSERT_TRUE(test.Events().Click(game::menu::LukyDrawByAd));
                          }}),
    [](const testing::TestParamInfo<Video>& video) { return std::string(video.param.name); });

// Once skipping is allowed the video's skip is its focus: the press and back keys skip it.
class SkipByKey : public VideoOnTopTest, public testing::WithParamInterface<const char*> {};

TEST_P(SkipByKey, TheVideosOwnKeysSkipItOnceItMayBeSkipped) {
  PlayUi& run = DieInARun(3);
  TabTo(game::play::GameOverAdBtn);
  Tap("Return");
  ASSERT_TRUE(VideoShown());
  EXPECT_EQ(Ring(), "-") << "nothing to focus until skip shows";
  StepSeconds(2.1);
  EXPECT_EQ(Ring(), "AdSkip");
  Tap(GetParam());
  EXPECT_FALSE(VideoShown());
  Step();
  EXPECT_EQ(run.offer->RewardedOrNotResultText->text(), "video not available");
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 1000);
}

INSTANTIATE_TEST_SUITE_P(Keys, SkipByKey, testing::Values("Return", "PadA", "Escape", "PadB"));

}  // namespace

namespace {

// The autoplay driver plays as a player does: it presses nothing under a video either, and
// plays again once the video after the results has gone.
TEST_F(VideoOnTopTest, TheAutoplayDriverWaitsOutTheVideoAfterTheResults) {
  PlayUi& run = DieInARun(3);
  run.offer->OnAdTimeOver();
  run.results->SkipCounting();
  for (int i = 0; i < 600 && !engine::Find(game::play::Home); ++i) Step();
  ASSERT_TRUE(VideoShown());
  game::AutoPilot::enabled = true;
  engine::CreateObject("AutoPilot")->AddComponent<game::AutoPilot>();
  StepSeconds(1.0);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 3) << "AGAIN pressed under the video";
  for (int i = 0; i < 600 && VideoShown(); ++i) Step();
  ASSERT_FALSE(VideoShown());
  StepSeconds(1.0);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 2) << "played again once the video went";
  game::AutoPilot::enabled = false;
}

}  // namespace
