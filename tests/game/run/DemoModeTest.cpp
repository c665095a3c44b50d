// Demos: the attract demo and WATCH BEST start and end as they should, keep nothing, and the best
// run is kept, written, retried and played back the same; so are the high-score table's runs,
// opened by keys, pad or mouse and refused with a message when they cannot be read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/run/AutoPilot.h"
#include "game/run/BestRun.h"
#include "game/run/BestRunKeeper.h"
#include "game/run/DemoMode.h"
#include "game/run/RunRecorder.h"
#include "game/scenes/EffectTemplates.h"
#include "game/state/HighScoreTable.h"
#include "game/state/RunState.h"
#include "support/FolderFiles.h"
#include "support/GameFixture.h"

namespace game {
void PrintTo(const SessionState& state, std::ostream* out) {
  for (const auto& [name, value] : state.Named()) *out << name << '=' << value << ' ';
}
// Defined with the table's own tests.
void PrintTo(const HighScoreTable::Entry& entry, std::ostream* out);
}  // namespace game

namespace {

namespace fs = std::filesystem;
using game::BestRun;
using game::DemoMode;

constexpr const char* kSteering = "PlayerMovementSliderObj";

class DemoModeTest : public testing_support::GameFixture {
 protected:
  DemoModeTest() {
    if (!engine().templates().Has(game::EffectTemplates::kCountdownSfx)) {
      game::EffectTemplates::Register(engine().templates());
    }
    fs::remove_all(folder_);
    BestRun::folder = folder_;
    DemoMode::enabled = true;
  }
  ~DemoModeTest() override {
    DemoMode::enabled = false;
    engine::EventSystem::playingByItself = false;  // a test that stops in a demo leaves it held
    game::AutoPilot::enabled = false;
    BestRun::folder.clear();
    fs::remove_all(folder_);
  }

  // A player on keys goes from PLAY up to the row of FREE COINS, then along it to WATCH BEST,
  // if it is shown; the first key shows the focus ring.
  void KeysToWatchBest() {
    Tap("Up");
    for (int tries = 0;
         tries < 6 && Shown(game::menu::WatchBest) && Focused() != game::menu::WatchBest; ++tries) {
      Tap(Focused() == std::string("MainEarnCoins") ? "Right" : "Up");
    }
  }

  // The menu's front with nothing over it, with a run past its tutorial ready to play.
  void OpenMenu() {
    store().SetString(game::key::IsPlayTutorial, "No");
    store().SetInt(game::key::CurrentCar, 1);
    store().SetInt(game::key::PlayerMaxArmor, 1000);
    LoadScene(game::scene::Main);
    StepSeconds(2.5);  // what opens at a menu load has opened
    for (int guard = 0; guard < 10; ++guard) {
      bool closed = false;
      for (const char* button :
           {game::menu::CloseAd, game::menu::LetsGo, game::menu::DoneUpgradePopUpPanel}) {
        closed = Events().Click(button) || closed;
      }
      Step();
      if (!closed) break;
    }
  }
  // Plays from the menu a run that ends at once with a score above none; its results counted.
  void EndARunWithANewHighScore() {
    ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
    Step();
    auto* ui = engine::FindObjectOfType<game::PlayUi>();
    ui->state->DistanceCover = 500.0f;
    ui->state->UpdateHealth(int(ui->hud->HealthSlider->maxValue()));
    StepSeconds(1.05);
    ui->offer->OnAdTimeOver();
    StepSeconds(10.0);
  }
  static engine::EventSystem& Events() { return *engine::EventSystem::current(); }
  const std::string& Scene() { return engine().scenes().activeScene(); }
  bool Shown(const std::string& name) { return engine::Find(name) != nullptr; }
  std::map<std::string, engine::SettingValue> Saved() { return engine().savedSettings().All(); }
  // The stored keys whose values differ from those kept, "" when none does.
  std::string ChangedSince(const std::map<std::string, engine::SettingValue>& kept) {
    std::string changed;
    const auto now = Saved();
    for (const auto& [key, value] : now) {
      auto old = kept.find(key);
      if (old == kept.end() || old->second != value) {
        changed += key + "=" + engine::SettingValueText(value) + " ";
      }
    }
    for (const auto& entry : kept) {
      if (!now.count(entry.first)) changed += entry.first + " gone ";
    }
    return changed;
  }
  // Where everything on the road is and what the run has counted: equal only if the run went
  // the same way.
  std::string RunSnapshot() {
    std::ostringstream out;
    auto* ui = engine::FindObjectOfType<game::PlayUi>();
    out << ui->state->DistanceCover << ' ' << ui->state->KillScore << ' ' << ui->state->PlayCoins
        << ' ' << ui->hud->HealthSlider->value() << '\n';
    for (const auto& object : world().objects()) {
      if (!object->activeInHierarchy() || !object->GetComponent<engine::Collider2D>()) continue;
      const glm::vec3 p = object->transform().position();
      out << object->name << ' ' << p.x << ' ' << p.y << '\n';
    }
    out << random().State();
    return out.str();
  }
  void WriteBestRun(const std::string& text) {
    fs::create_directories(folder_);
    std::ofstream(BestRun::Path()) << text;
  }

  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path folder_ = fs::temp_directory_path() / ("varrowdeck-demo-" + std::to_string(::getpid()));
};

TEST_F(DemoModeTest, TheMenuLeftAloneAMinutePlaysADemoThatAKeyEndsLeavingTheStoreAsItWas) {
  store().SetInt(game::key::TotalKeys, 0);  // the demo needs none of the player's
  OpenMenu();
  // Taken after OpenMenu, which writes settings itself.
  const auto before = Saved();
  StepSeconds(DemoMode::kIdleSeconds - 1.0);
  Events().PointerMove({540, 300});  // the player is still there
  // Nearly twice the idle time has passed by now, so only a count restarted by the pointer move
  // explains that there is no demo. The next 1.5 s take it to half a second past the limit.
  StepSeconds(DemoMode::kIdleSeconds - 1.0);
  EXPECT_FALSE(Shown("DemoTag"));
  StepSeconds(1.5);
  EXPECT_TRUE(Shown("DemoTag"));
  // A recording leaves the demo out: what it does follows from when it began.
  std::vector<std::string> recorded;
  engine::Subscription recording = engine::EventSystem::recorders.Add(
      [&](const std::string& line) { recorded.push_back(line); });
  StepSeconds(3.0);
  ASSERT_EQ(Scene(), game::scene::Play) << "the demo drives a run";
  EXPECT_TRUE(Shown("DemoTag"));

  Events().KeyDown("Escape");
  EXPECT_FALSE(Shown("PausePanel")) << "the key only ends the demo";
  Events().KeyUp("Escape");
  EXPECT_EQ(recorded, std::vector<std::string>{});
  // The key only asks for the end; the scene has changed back after the next step.
  Step();
  EXPECT_EQ(Scene(), game::scene::Main);
  EXPECT_FALSE(Shown("DemoTag"));
  EXPECT_FALSE(Shown("QuitPanel"));
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 0);
}

TEST_F(DemoModeTest, NoDemoWhileAPanelIsOpenOrTheAutopilotPlays) {
  OpenMenu();
  Events().Click(game::menu::OnSettingsPressed);
  StepSeconds(DemoMode::kIdleSeconds + 1.0);
  EXPECT_FALSE(Shown("DemoTag")) << "a panel is open";
  // The panel is closed first, so in the second wait the autopilot is the only thing left to hold
  // the demo back.
  Events().Click(game::menu::DoneSettings);
  game::AutoPilot::enabled = true;
  StepSeconds(DemoMode::kIdleSeconds + 1.0);
  EXPECT_FALSE(Shown("DemoTag")) << "the autopilot's menu is not left alone";
}

TEST_F(DemoModeTest, ANewHighScoreKeepsTheRunThatWatchBestPlaysBackTheSameOnUnevenFrames) {
  OpenMenu();
  EXPECT_FALSE(Shown(game::menu::WatchBest)) << "nothing to watch yet";
  ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
  Step();
  ASSERT_EQ(Scene(), game::scene::Play);
  // A player at a window: frames of every length, input at the start of a frame as the app
  // takes it, a drag and the arrow keys.
  const double lengths[] = {0.016, 0.031, 0.009, 0.047, 0.017, 0.1};
  int frames = 0;
  std::vector<std::string> trail;
  engine().SetInputHook([&] {
    engine::EventSystem& events = Events();
    if (frames == 20) events.Press(kSteering);
    if (frames > 20 && frames < 200) events.SetValue(kSteering, std::sin(frames * 0.05f) * 4.0f);
    if (frames == 400) events.KeyDown("Left");
    if (frames == 460) events.KeyUp("Left");
    if (frames == 700) events.Release(kSteering);
    if (frames == 800) events.KeyDown("Right");
    if (frames == 900) events.KeyUp("Right");
    events.Tick(engine::Time::unscaledDeltaTime);
  });
  for (; frames < 1500; ++frames) {
    Step(1, lengths[frames % 6]);
    trail.push_back(RunSnapshot());
  }
  engine().SetInputHook([] { Events().Tick(engine::Time::unscaledDeltaTime); });
  auto* ui = engine::FindObjectOfType<game::PlayUi>();
  ASSERT_GT(ui->state->DistanceCover, 0.0f);
  game::RunRecorder::KeepAsBest();  // as the results do when the score is a new high

  OpenMenu();
  const auto before = Saved();
  KeysToWatchBest();
  ASSERT_EQ(Focused(), game::menu::WatchBest) << "the keys reach it";
  Tap("Return");
  ASSERT_EQ(Scene(), game::scene::Play);
  for (int i = 0; i < frames; ++i) {
    Step();  // the frame takes its recorded length, whatever it is given
    ASSERT_EQ(RunSnapshot(), trail[size_t(i)]) << "frame " << i << " went another way";
  }
  EXPECT_TRUE(Shown("DemoTag"));
  Step();
  EXPECT_EQ(Scene(), game::scene::Main) << "the recording is over";
  EXPECT_EQ(Saved(), before);
}

TEST_F(DemoModeTest, AResultWithANewHighScoreWritesTheFile) {
  OpenMenu();
  EndARunWithANewHighScore();
  ASSERT_GT(store().GetInt(game::key::HighScore), 0);
  EXPECT_TRUE(BestRun::Exists());
}

// A full disk, say: the high score goes into the save, the run that set it waits and is written
// with the next save that works, after the scene it was made in has gone.
TEST_F(DemoModeTest, ABestRunThatCannotBeWrittenIsWrittenWithTheNextSave) {
  OpenMenu();
  std::ofstream(folder_) << "a file where the folder goes";
  EndARunWithANewHighScore();
  ASSERT_GT(store().GetInt(game::key::HighScore), 0);
  ASSERT_FALSE(BestRun::Exists());
  fs::remove(folder_);
  ASSERT_TRUE(Events().Click(game::play::Home));
  StepSeconds(1.0);
  ASSERT_EQ(Scene(), game::scene::Main);
  engine::ReplayScript input;
  std::string why;
  EXPECT_TRUE(BestRun::Load(input, why).has_value()) << why;
}

TEST_F(DemoModeTest, TheBestRunKeepsItsSessionAndAFileKeptWithoutOneStillPlays) {
  BestRun run;
  run.random = random().State();
  run.session.RewardedForCoin = true;
  run.session.NotRewardedFor = game::ContinueRefusal::kAd;
  run.session.AdCoins = -7;
  run.session.IsLuckyDrawAd = true;
  ASSERT_TRUE(run.Save());
  engine::ReplayScript input;
  std::string why;
  auto kept = BestRun::Load(input, why);
  ASSERT_TRUE(kept) << why;
  EXPECT_EQ(kept->session, run.session);

  // A file from before the session was kept: the run starts as from a fresh launch.
  std::stringstream text;
  text << std::ifstream(BestRun::Path()).rdbuf();
  std::string older;
  for (std::string line; std::getline(text, line);) {
    if (line.rfind("session ", 0) != 0) older += line + "\n";
  }
  WriteBestRun(older);
  OpenMenu();
  game::GameManager::session.RewardedForCoin = true;
  ASSERT_TRUE(Events().Click(game::menu::WatchBest));
  Step();
  ASSERT_EQ(Scene(), game::scene::Play);
  EXPECT_FALSE(game::GameManager::session.RewardedForCoin);
  Tap("Escape");
  Step();
  EXPECT_EQ(Scene(), game::scene::Main);
  EXPECT_TRUE(game::GameManager::session.RewardedForCoin);
}

// A best run saved while the session's flags were texts keeps what they said.
TEST_F(DemoModeTest, ABestRunSavedWithTheFlagsAsTextsKeepsItsSession) {
  struct Case {
    const char* line;
    void (*expect)(game::SessionState&);
  };
  const Case kCases[] = {
      {"RewardedForAd Yes", [](game::SessionState& s) { s.RewardedForAd = true; }},
      {"RewardedForAdMain Yes", [](game::SessionState& s) { s.RewardedForAdMain = true; }},
      {"RewardedForCoin Yes", [](game::SessionState& s) { s.RewardedForCoin = true; }},
      {"RewardedForCoin No", [](game::SessionState&) {}},
      {"WelcomeBack No", [](game::SessionState& s) { s.WelcomeBack = false; }},
      {"IsGameStart False", [](game::SessionState& s) { s.IsGameStart = false; }},
      {"IsGameStart True", [](game::SessionState&) {}},
      {"ShowUpgradePanel True", [](game::SessionState& s) { s.ShowUpgradePanel = true; }},
      {"NotRewardedFor Coins",
       [](game::SessionState& s) { s.NotRewardedFor = game::ContinueRefusal::kCoins; }},
      {"NotRewardedFor Ad",
       [](game::SessionState& s) { s.NotRewardedFor = game::ContinueRefusal::kAd; }},
      {"NotRewardedFor", [](game::SessionState&) {}},  // an empty text that lost its space
  };
  BestRun run;
  run.random = random().State();
  for (const Case& c : kCases) {
    ASSERT_TRUE(run.Save());
    std::stringstream saved;
    saved << std::ifstream(BestRun::Path()).rdbuf();
    std::string file = saved.str();
    const std::string name = std::string("session ") + c.line;
    const size_t at = file.find(name.substr(0, name.find(' ', 8)) + " ");
    ASSERT_NE(at, std::string::npos) << c.line;
    file.replace(at, file.find('\n', at) - at, name);
    WriteBestRun(file);
    engine::ReplayScript input;
    std::string why;
    auto kept = BestRun::Load(input, why);
    ASSERT_TRUE(kept) << c.line << ": " << why;
    game::SessionState expected;
    c.expect(expected);
    EXPECT_EQ(kept->session, expected) << c.line;
  }
}

// The name of the case, the change made to a good recording's text, and a piece of the message the
// menu must then show.
struct Stale {
  const char* what;
  std::string (*edit)(std::string);
  const char* says;
};

class StaleBestRun : public DemoModeTest, public testing::WithParamInterface<Stale> {};

TEST_P(StaleBestRun, SaysSoAndStaysOnTheMenu) {
  OpenMenu();
  ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
  StepSeconds(2.0);
  // Kept once its high score is in the save.
  game::RunRecorder::KeepAsBest();
  store().SetInt(game::key::HighScore, 1);
  std::stringstream kept;
  kept << std::ifstream(BestRun::Path()).rdbuf();
  WriteBestRun(GetParam().edit(kept.str()));
  OpenMenu();
  const auto before = Saved();
  ASSERT_TRUE(Events().Click(game::menu::WatchBest));
  Step();
  EXPECT_EQ(Scene(), game::scene::Main);
  ASSERT_TRUE(Shown("DemoMessage"));
  EXPECT_NE(engine::Find("DemoMessage")->GetComponent<engine::Text>()->text().find(GetParam().says),
            std::string::npos);
  EXPECT_FALSE(Shown("DemoTag"));
  EXPECT_EQ(Saved(), before);
}

std::string OtherVersion(std::string file) {
  return file.replace(file.find("version ") + 8, 0, "0.0.1-");
}
std::string CutShort(std::string file) { return file.substr(0, file.size() / 2); }
std::string BadEvent(std::string file) { return file + "12 jump Somewhere\n"; }
std::string NotOne(std::string) { return "\x01\x02 nothing"; }
std::string BadFlag(std::string file) {
  return file.replace(file.find("session BoostIsOn false"), 23, "session BoostIsOn maybe");
}
std::string NoSuchFlag(std::string file) {
  return file.replace(file.find("session "), 8, "session AdRequestedFor Coins\nsession ");
}

INSTANTIATE_TEST_SUITE_P(
    Files, StaleBestRun,
    testing::Values(Stale{"OtherVersion", OtherVersion, "another version"},
                    Stale{"CutShort", CutShort, "damaged"}, Stale{"BadEvent", BadEvent, "damaged"},
                    Stale{"NotOne", NotOne, "damaged"}, Stale{"BadFlag", BadFlag, "damaged"},
                    Stale{"NoSuchFlag", NoSuchFlag, "damaged"}),
    [](const testing::TestParamInfo<Stale>& param) { return std::string(param.param.what); });

// A run that ends soon, whose results fill the level bar, with a continue to pay for.
void ShortRunThatLevelsUp(engine::SettingsStore& store) {
  store.SetInt(game::key::PlayerMaxArmor, 1);
  store.SetInt(game::key::TotalCoins, 500);
  store.SetInt(game::key::Level, 1);
  store.SetInt(game::key::CurrentLevelScore, game::RunState::LevelGoal(1) - 1);
}

// What the player did earlier in the session, before the demo.
struct Earlier {
  const char* what;
  void (*did)(game::SessionState&);
};

enum class Demo { kAttract, kWatchBest };

class DemoLeavesTheSession : public DemoModeTest,
                             public testing::WithParamInterface<std::tuple<Demo, Earlier>> {
 protected:
  // What a demo did in its throw-away layer.
  struct Played {
    int high = -1;  // the high score its results reached
    bool levelledUp = false;
    bool continued = false;         // a continue paid with coins
    std::set<std::string> covered;  // what the DEMO tag lay over
    int ringFrames = 0;             // frames that drew a focus ring
  };
  // The shown texts and the controls keys reach under the DEMO tag.
  void LookUnderTheTag(std::set<std::string>& covered) {
    engine::GameObject* tag = engine::Find("DemoTag");
    if (!tag) return;
    const SDL_FRect at = tag->GetComponent<engine::RectTransform>()->Rect();
    for (const auto& object : world().objects()) {
      if (!object->activeInHierarchy() || object.get() == tag ||
          object->transform().parent() == &tag->transform()) {
        continue;
      }
      auto* text = object->GetComponent<engine::Text>();
      auto* control = object->GetComponent<engine::Selectable>();
      // A shade over the screen is neither: it is only there to catch clicks.
      const bool seen = (text && !text->text().empty()) || (control && control->focusable);
      auto* rect = object->GetComponent<engine::RectTransform>();
      const SDL_FRect r = rect ? rect->Rect() : SDL_FRect{};
      if (seen && rect && SDL_HasIntersectionF(&at, &r)) covered.insert(object->name);
    }
  }
  // Plays on from the run's scene until the demo is back on the menu; the attract demo's car is
  // wrecked a while after each start, as traffic would.
  Played PlayOutDemo(bool wreck) {
    Played played;
    engine::Subscription results = engine().AddLayerWriteObserver(
        [&](const std::string&, const std::string& key, const engine::SettingValue& value) {
          if (key == game::key::HighScore) played.high = std::get<int>(value);
          played.levelledUp = played.levelledUp || key == game::key::Level;
        });
    bool paid = game::GameManager::session.RewardedForCoin;
    int driven = 0;
    for (int guard = 0; guard < 60 * 180 && Scene() == game::scene::Play; ++guard) {
      driven = Shown("PlayPanel") ? driven + 1 : 0;
      auto* ui = engine::FindObjectOfType<game::PlayUi>();
      if (wreck && driven == 120) ui->state->UpdateHealth(ui->state->Health);
      // The results count for half a second: looked at each frame while they are up.
      if (guard % 20 == 0 || Shown("GameOverPanel")) LookUnderTheTag(played.covered);
      played.ringFrames += Shown("FocusRing") && Events().VisibleFocus() != nullptr;
      played.continued = played.continued || (!paid && game::GameManager::session.RewardedForCoin);
      paid = game::GameManager::session.RewardedForCoin;
      Step();
    }
    return played;
  }
};

TEST_P(DemoLeavesTheSession, AsItWasAndWatchBestEndsAtTheBest) {
  const auto [demo, earlier] = GetParam();
  store().SetInt(game::key::TotalKeys, 5);
  ShortRunThatLevelsUp(store());
  OpenMenu();
  if (demo == Demo::kWatchBest) {
    // The best run: wrecked by traffic, one continue paid with coins, a level-up at the end.
    ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
    Step();
    bool continued = false;
    // The click comes in at the start of a frame, as the app takes input.
    engine().SetInputHook([&] {
      if (!continued && Shown(game::play::GameOverCoinBtn)) {
        continued = Events().Click(game::play::GameOverCoinBtn);
      }
      Events().Tick(engine::Time::unscaledDeltaTime);
    });
    for (int guard = 0; guard < 60 * 120 && !Shown(game::play::Home); ++guard) Step();
    engine().SetInputHook([] { Events().Tick(engine::Time::unscaledDeltaTime); });
    ASSERT_TRUE(continued);
    ASSERT_TRUE(Shown(game::play::Home));
    ASSERT_TRUE(BestRun::Exists());
    ASSERT_TRUE(Events().Click(game::play::Home));
    Step();
    ShortRunThatLevelsUp(store());
    OpenMenu();
    // The run's own continue belongs to the cases that say so.
    game::GameManager::session.RewardedForCoin = false;
  }
  earlier.did(game::GameManager::session);
  const game::SessionState before = game::GameManager::session;
  const auto saved = Saved();
  const bool music = game::GameManager::instance->musicPlayer()->isPlaying();

  // A player on keys: the menu's focus ring shows.
  KeysToWatchBest();
  ASSERT_NE(Events().VisibleFocus(), nullptr);
  Played played;
  if (demo == Demo::kAttract) {
    StepSeconds(DemoMode::kIdleSeconds);
    for (int guard = 0; guard < 300 && Scene() != game::scene::Play; ++guard) Step();
    ASSERT_EQ(Scene(), game::scene::Play) << "the demo drives a run";
    played = PlayOutDemo(true);
  } else {
    Tap("Return");
    ASSERT_EQ(Scene(), game::scene::Play);
    played = PlayOutDemo(false);
  }
  ASSERT_EQ(Scene(), game::scene::Main) << "the demo is over";
  EXPECT_TRUE(played.levelledUp);
  EXPECT_EQ(played.covered, std::set<std::string>{}) << "the DEMO tag hides them";
  EXPECT_EQ(played.ringFrames, 0) << "the demo is not the player's keys";
  // The best run took its continue whatever the session did since.
  EXPECT_EQ(played.continued, demo == Demo::kWatchBest || !before.RewardedForCoin);
  StepSeconds(1.0);
  EXPECT_FALSE(Shown("DemoTag"));
  EXPECT_FALSE(Shown("UpgradePopUpPanel")) << "the demo's level-up was not the player's";
  EXPECT_EQ(game::GameManager::session, before);
  EXPECT_EQ(game::GameManager::instance->musicPlayer()->isPlaying(), music)
      << "the demo's run played its music";
  // Even the key countdown runs on: the player watched the demo from the menu.
  EXPECT_EQ(ChangedSince(saved), "");
  if (demo == Demo::kWatchBest) {
    EXPECT_EQ(played.high, store().GetInt(game::key::HighScore));
  }
}

const Earlier kEarlier[] = {
    {"Nothing", [](game::SessionState&) {}},
    {"ContinueByCoins", [](game::SessionState& s) { s.RewardedForCoin = true; }},
    {"ContinueByVideo",
     [](game::SessionState& s) {
       s.RewardedForAd = true;
       s.NotRewardedFor = game::ContinueRefusal::kCoins;
     }},
    {"LuckyDraws",
     [](game::SessionState& s) {
       s.IsLuckyDrawCoins = true;
       s.IsLuckyDrawAd = true;
     }},
    {"CoinVideo",
     [](game::SessionState& s) {
       s.RewardedForAdMain = true;
       s.AdCoins = 300;
     }},
};

INSTANTIATE_TEST_SUITE_P(Demos, DemoLeavesTheSession,
                         testing::Combine(testing::Values(Demo::kAttract, Demo::kWatchBest),
                                          testing::ValuesIn(kEarlier)),
                         [](const testing::TestParamInfo<std::tuple<Demo, Earlier>>& param) {
                           return std::string(std::get<0>(param.param) == Demo::kAttract
                                                  ? "Attract"
                                                  : "WatchBest") +
                                  "After" + std::get<1>(param.param).what;
                         });

}  // namespace

namespace {

using game::HighScoreTable;
using testing_support::Bytes;

// The runs the results keep in the high-score table, and the panel that watches them.
class HighScoresTest : public DemoModeTest {
 protected:
  HighScoresTest() { HighScoreTable::folder = folder_; }
  ~HighScoresTest() override { HighScoreTable::folder.clear(); }

  // Plays a run from the menu until its results are up, with a steer early on that the run's
  // recording keeps; what the results counted, as the table would keep it.
  HighScoreTable::Entry PlayToTheResults(float steer, int hold) {
    EXPECT_TRUE(Events().Click(game::menu::OnPlayPressed));
    Step();
    int frame = 0;
    // Input comes in at the start of a frame, as the app takes it.
    engine().SetInputHook([&] {
      if (frame == 10) events().Press(kSteering);
      if (frame == 12) events().SetValue(kSteering, steer);
      if (frame == hold) events().Release(kSteering);
      ++frame;
      events().Tick(engine::Time::unscaledDeltaTime);
    });
    for (int guard = 0; guard < 60 * 120 && !Shown(game::play::Home); ++guard) Step();
    engine().SetInputHook([] { Events().Tick(engine::Time::unscaledDeltaTime); });
    EXPECT_TRUE(Shown(game::play::Home)) << "the run is over";
    auto* ui = engine::FindObjectOfType<game::PlayUi>();
    return {ui->state->TotalScore, int(ui->state->DistanceCover), ui->state->KillScore,
            store().GetInt(game::key::CurrentCar), engine::Clock::Format(engine().clock().Now())};
  }
  static engine::EventSystem& events() { return Events(); }
  HighScoreTable Kept() {
    std::string why;
    auto table = HighScoreTable::Load(why);
    EXPECT_TRUE(table) << why;
    return table.value_or(HighScoreTable{});
  }
  std::string TextOf(const std::string& name) {
    engine::GameObject* object = engine::Find(name);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "(not shown)";
  }
  std::string Row(int index) {
    return std::string(game::menu::WatchHighScore) + std::to_string(index);
  }
};

TEST_F(HighScoresTest, EachRunGoesInItsPlaceAndWatchingTheThirdPlaysItToItsScore) {
  store().SetInt(game::key::TotalKeys, 5);
  std::vector<HighScoreTable::Entry> played;
  // Cars that last longer or shorter: runs that score apart.
  const struct {
    int armour;
    float steer;
    int hold;  // frames the slider is held, firing
  } runs[] = {{1, -4.0f, 40}, {600, 2.0f, 900}, {150, 0.0f, 300}, {300, 4.2f, 2000}};
  for (const auto& run : runs) {
    OpenMenu();
    store().SetInt(game::key::PlayerMaxArmor, run.armour);
    played.push_back(PlayToTheResults(run.steer, run.hold));
    ASSERT_TRUE(Events().Click(game::play::Home));
    Step();
  }
  OpenMenu();
  const HighScoreTable table = Kept();
  ASSERT_EQ(table.Entries().size(), played.size());
  std::stable_sort(played.begin(), played.end(),
                   [](const auto& a, const auto& b) { return a.score > b.score; });
  for (size_t i = 0; i < played.size(); ++i) {
    SCOPED_TRACE(i);
    HighScoreTable::Entry kept = table.Entries()[i];
    const auto keptAt = engine::Clock::Parse(kept.date),
               playedAt = engine::Clock::Parse(played[i].date);
    ASSERT_TRUE(keptAt && playedAt);
    EXPECT_LE(std::chrono::abs(*keptAt - *playedAt), std::chrono::seconds(1));
    kept.date = played[i].date;
    EXPECT_EQ(kept, played[i]);
  }
  ASSERT_GT(table.Entries()[2].score, 0);

  const std::string file = Bytes(HighScoreTable::Path());
  const auto saved = Saved();

  // A player on keys: up from PLAY to the table, down its rows to the third.
  for (int tries = 0; tries < 4 && Focused() != game::menu::OpenHighScores; ++tries) Tap("Up");
  ASSERT_EQ(Focused(), game::menu::OpenHighScores);
  Tap("Return");
  ASSERT_TRUE(Shown("HighScoresPanel"));
  EXPECT_EQ(Focused(), Row(0)) << "the best run first";
  for (int i = 0; i < int(HighScoreTable::kKept); ++i) {
    EXPECT_EQ(Shown(Row(i)), i < int(played.size())) << Row(i);
  }
  EXPECT_EQ(TextOf(Row(2) + "Score"), std::to_string(played[2].score));
  EXPECT_EQ(TextOf(Row(2) + "Distance"), std::to_string(played[2].distance) + " m");
  EXPECT_EQ(TextOf(Row(2) + "Kills"), std::to_string(played[2].kills) + " kills");
  Tap("Down");
  Tap("Down");
  ASSERT_EQ(Focused(), Row(2));
  Tap("Return");
  ASSERT_EQ(Scene(), game::scene::Play);
  HighScoreTable::Entry watched;
  for (int guard = 0; guard < 60 * 120 && Scene() == game::scene::Play; ++guard) {
    auto* ui = engine::FindObjectOfType<game::PlayUi>();
    if (ui && Shown(game::play::Home)) {
      watched = {ui->state->TotalScore, int(ui->state->DistanceCover), ui->state->KillScore,
                 store().GetInt(game::key::CurrentCar), played[2].date};
    }
    Step();
  }
  ASSERT_EQ(Scene(), game::scene::Main) << "the recording is over";
  EXPECT_EQ(watched, played[2]);
  EXPECT_EQ(Bytes(HighScoreTable::Path()), file) << "a watched run is not kept again";
  EXPECT_EQ(ChangedSince(saved), "");
}

}  // namespace

namespace {

// How a player opens the table from the menu and leaves it again.
struct Device {
  const char* what;
  const char* up;  // "" for the pointer
  const char* press;
  const char* back;
};

class HighScoresByDevice : public HighScoresTest, public testing::WithParamInterface<Device> {};

TEST_P(HighScoresByDevice, OpenAndCloseTheTable) {
  const Device& device = GetParam();
  HighScoreTable table;
  table.Insert({700, 650, 50, 2, "2027/01/02 10:11:12"}, "not played here");
  ASSERT_TRUE(table.Save());
  OpenMenu();
  const bool keys = *device.up != '\0';
  if (keys) {
    Tap(device.up);  // the first brings the ring up where the pointer was used last
    for (int tries = 0; tries < 4 && Focused() != game::menu::OpenHighScores; ++tries) {
      Tap(device.up);
    }
    ASSERT_EQ(Focused(), game::menu::OpenHighScores);
    Tap(device.press);
  } else {
    ASSERT_TRUE(Events().Click(game::menu::OpenHighScores));
    Step();
  }
  ASSERT_TRUE(Shown("HighScoresPanel"));
  EXPECT_EQ(TextOf(Row(0) + "Score"), "700");
  EXPECT_EQ(TextOf(Row(0) + "Date"), "2027/01/02 10:11");
  EXPECT_FALSE(Shown(Row(1)));
  EXPECT_EQ(TextOf("HighScoresNotice"), "");
  if (keys) {
    EXPECT_EQ(Focused(), Row(0));
    Tap(device.back);
  } else {
    ASSERT_TRUE(Events().Click(game::menu::CloseHighScores));
    Step();
  }
  EXPECT_FALSE(Shown("HighScoresPanel"));
  EXPECT_FALSE(Shown("QuitPanel")) << "the key closed the table only";
  EXPECT_TRUE(Shown("MainPanel"));
  if (keys) {
    EXPECT_EQ(Focused(), game::menu::OnPlayPressed) << "the menu's own, as every panel leaves it";
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, HighScoresByDevice,
                         testing::Values(Device{"Keys", "Up", "Return", "Escape"},
                                         Device{"Pad", "PadUp", "PadA", "PadB"},
                                         Device{"Mouse", "", "", ""}),
                         [](const testing::TestParamInfo<Device>& param) {
                           return std::string(param.param.what);
                         });

}  // namespace

namespace {

class RefusedTable : public HighScoresTest, public testing::WithParamInterface<Stale> {};

// Looking leaves the refused file where it is; the next run that counts starts a table of its own
// and keeps the refused one aside, and the save takes the run's results as ever.
TEST_P(RefusedTable, SaysSoAndLeavesTheRestOfTheSave) {
  HighScoreTable table;
  table.Insert({900, 800, 100, 1, "2027/01/01 12:00:00"}, "a replay");
  const std::string refused = GetParam().edit(table.Text());
  fs::create_directories(folder_);
  std::ofstream(HighScoreTable::Path(), std::ios::binary) << refused;
  std::ofstream(BestRun::Path()) << "the best run, as it was";
  store().SetInt(game::key::TotalKeys, 5);
  OpenMenu();
  const auto saved = Saved();
  ASSERT_TRUE(Events().Click(game::menu::OpenHighScores));
  Step();
  EXPECT_NE(TextOf("HighScoresNotice").find(GetParam().says), std::string::npos)
      << TextOf("HighScoresNotice");
  EXPECT_FALSE(Shown(Row(0)));
  EXPECT_EQ(ChangedSince(saved), "");
  EXPECT_EQ(Bytes(HighScoreTable::Path()), refused);
  EXPECT_EQ(Bytes(BestRun::Path()), "the best run, as it was");

  ASSERT_TRUE(Events().Click(game::menu::CloseHighScores));
  Step();
  game::BestRunKeeper::KeepRanked({0, 10, 0, 1, "2027/01/01 12:00:00"}, BestRun{});
  EXPECT_EQ(Bytes(HighScoreTable::Path()), refused) << "a run that scored nothing starts no table";
  store().SetInt(game::key::PlayerMaxArmor, 1);
  const HighScoreTable::Entry run = PlayToTheResults(0.0f, 30);
  EXPECT_EQ(store().GetInt(game::key::HighScore), run.score);
  ASSERT_EQ(Kept().Entries().size(), 1u);
  EXPECT_EQ(Kept().Entries()[0].score, run.score);
  EXPECT_EQ(Bytes(HighScoreTable::Path().string() + ".refused"), refused);
}

std::string TableOfAnotherVersion(std::string file) {
  return file.replace(file.find("format 1"), 8, "format 7");
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedTable,
    testing::Values(Stale{"OtherVersion", TableOfAnotherVersion, "another version"},
                    Stale{"CutShort", CutShort, "damaged"}, Stale{"NotOne", NotOne, "damaged"}),
    [](const testing::TestParamInfo<Stale>& param) { return std::string(param.param.what); });

class RefusedRankedRun : public HighScoresTest, public testing::WithParamInterface<Stale> {};

// The table reads, but the run's own replay does not play: the row says why and the menu stays.
TEST_P(RefusedRankedRun, SaysSoAndStaysOnTheMenu) {
  OpenMenu();
  ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
  StepSeconds(2.0);
  game::RunRecorder::KeepAsBest();
  store().SetInt(game::key::HighScore, 1);
  HighScoreTable table;
  table.Insert({40, 30, 10, 1, "2027/01/01 12:00:00"}, GetParam().edit(Bytes(BestRun::Path())));
  ASSERT_TRUE(table.Save());
  OpenMenu();
  const auto saved = Saved();
  ASSERT_TRUE(Events().Click(game::menu::OpenHighScores));
  Step();
  ASSERT_TRUE(Events().Click(Row(0)));
  Step();
  EXPECT_EQ(Scene(), game::scene::Main);
  EXPECT_NE(TextOf("DemoMessage").find(GetParam().says), std::string::npos)
      << TextOf("DemoMessage");
  EXPECT_FALSE(Shown("DemoTag"));
  EXPECT_TRUE(Shown("HighScoresPanel"));
  EXPECT_EQ(ChangedSince(saved), "");
}

INSTANTIATE_TEST_SUITE_P(Replays, RefusedRankedRun,
                         testing::Values(Stale{"OtherVersion", OtherVersion, "another version"},
                                         Stale{"CutShort", CutShort, "damaged"},
                                         Stale{"BadEvent", BadEvent, "damaged"}),
                         [](const testing::TestParamInfo<Stale>& param) {
                           return std::string(param.param.what);
                         });

// A full disk, say: the run waits with the table and goes in with the next save that works.
TEST_F(HighScoresTest, ARunThatCannotBeWrittenIsWrittenWithTheNextSave) {
  OpenMenu();
  std::ofstream(folder_) << "a file where the folder goes";
  EndARunWithANewHighScore();
  const int score = store().GetInt(game::key::HighScore);
  ASSERT_GT(score, 0);
  fs::remove(folder_);
  ASSERT_TRUE(Events().Click(game::play::Home));
  StepSeconds(1.0);
  ASSERT_EQ(Scene(), game::scene::Main);
  ASSERT_EQ(Kept().Entries().size(), 1u);
  EXPECT_EQ(Kept().Entries()[0].score, score);
}

}  // namespace
