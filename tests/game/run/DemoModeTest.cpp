/*
 * Checks the demo that starts on an idle menu, the recording kept of the best run, and its
 * playback frame by frame. A test usually opens the menu, copies the saved settings, lets a demo
 * or playback begin and end, and compares the settings again, because neither may leave a trace in
 * them. The recording goes to a folder of the test's own. That folder, the demo switch and the
 * autopilot switch are static, so the fixture sets them up and puts them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "game/run/AutoPilot.h"
#include "game/run/BestRun.h"
#include "game/run/DemoMode.h"
#include "game/run/RunRecorder.h"
#include "game/scenes/EffectTemplates.h"
#include "game/state/RunState.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using game::BestRun;
using game::DemoMode;

constexpr const char* kSteering = "PlayerMovementSliderObj";

class DemoModeTest : public testing_support::GameFixture {
 protected:
  DemoModeTest() {
    // One template stands for the whole set: if it is there, the others are not registered a
    // second time.
    if (!engine().templates().Has(game::EffectTemplates::kCountdownSfx)) {
      game::EffectTemplates::Register(engine().templates());
    }
    // A recording left by an earlier process with the same id would make the menu offer a best run
    // that this test never made.
    fs::remove_all(folder_);
    BestRun::folder = folder_;
    DemoMode::enabled = true;
  }
  ~DemoModeTest() override {
    DemoMode::enabled = false;
    game::AutoPilot::enabled = false;
    BestRun::folder.clear();
    fs::remove_all(folder_);
  }

  // The menu's front with nothing over it, with a run past its tutorial ready to play.
  void OpenMenu() {
    // Written before the menu loads. The large armour keeps a long run from ending through damage.
    store().SetString(game::key::IsPlayTutorial, "No");
    store().SetInt(game::key::CurrentCar, 1);
    store().SetInt(game::key::PlayerMaxArmor, 1000);
    LoadScene(game::scene::Main);
    StepSeconds(2.5);  // what opens at a menu load has opened
    // Closing one panel can uncover another, so passes repeat until neither button could be
    // clicked, ten at most.
    for (int guard = 0; guard < 10; ++guard) {
      bool closed = false;
      for (const char* button : {game::menu::CloseAd, game::menu::LetsGo}) {
        // The click stands before the ||, so it happens even when an earlier button in this pass
        // already succeeded.
        closed = Events().Click(button) || closed;
      }
      Step();
      if (!closed) break;
    }
  }
  static engine::EventSystem& Events() { return *engine::EventSystem::current(); }
  const std::string& Scene() { return engine().scenes().activeScene(); }
  bool Shown(const std::string& name) { return engine::Find(name) != nullptr; }
  std::map<std::string, engine::SettingValue> Saved() { return engine().savedSettings().All(); }
  // Where everything on the road is and what the run has counted: equal only if the run went
  // the same way.
  std::string RunSnapshot() {
    // Numbers print with the stream's default six significant digits, so smaller differences don't
    // count as another way.
    std::ostringstream out;
    auto* ui = engine::FindObjectOfType<game::PlayUi>();
    out << ui->state->DistanceCover << ' ' << ui->state->KillScore << ' ' << ui->state->PlayCoins
        << ' ' << ui->HealthSlider->value() << '\n';
    for (const auto& object : world().objects()) {
      // Only active objects with a collider are listed; what has none, such as pure decoration, is
      // left out.
      if (!object->activeInHierarchy() || !object->GetComponent<engine::Collider2D>()) continue;
      const glm::vec3 p = object->transform().position();
      out << object->name << ' ' << p.x << ' ' << p.y << '\n';
    }
    // The generator's state catches an extra or missing random draw at once, before it changes
    // anything on the road.
    out << random().State();
    return out.str();
  }
  void WriteBestRun(const std::string& text) {
    fs::create_directories(folder_);
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // game reads it.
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
  // Declared outside the loop because the input hook reads it: during each step it holds the index
  // of the frame being played.
  int frames = 0;
  std::vector<std::string> trail;
  engine().SetInputHook([&] {
    engine::EventSystem& events = Events();
    if (frames == 20) events.Press(kSteering);
    // The drag swings between -4 and 4, so the car is steered across the lanes.
    if (frames > 20 && frames < 200) events.SetValue(kSteering, std::sin(frames * 0.05f) * 4.0f);
    if (frames == 400) events.KeyDown("Left");
    if (frames == 460) events.KeyUp("Left");
    if (frames == 700) events.Release(kSteering);
    if (frames == 800) events.KeyDown("Right");
    if (frames == 900) events.KeyUp("Right");
    // This hook takes the place of the usual one, so it has to tick the event system itself.
    events.Tick(engine::Time::unscaledDeltaTime);
  });
  for (; frames < 1500; ++frames) {
    // The six lengths add up to 0.22 s, so 1500 frames cover 55 s of frame time.
    Step(1, lengths[frames % 6]);
    trail.push_back(RunSnapshot());
  }
  // The old hook captures this test's locals and would press keys again during playback, so it
  // goes before the menu opens.
  engine().SetInputHook([] { Events().Tick(engine::Time::unscaledDeltaTime); });
  auto* ui = engine::FindObjectOfType<game::PlayUi>();
  ASSERT_GT(ui->state->DistanceCover, 0.0f);
  game::RunRecorder::KeepAsBest();  // as the results do when the score is a new high

  OpenMenu();
  const auto before = Saved();
  for (int tries = 0; tries < 6 && Focused() != game::menu::WatchBest; ++tries) Tap("Up");
  ASSERT_EQ(Focused(), game::menu::WatchBest) << "the keys reach it";
  Tap("Return");
  ASSERT_EQ(Scene(), game::scene::Play);
  for (int i = 0; i < frames; ++i) {
    Step();  // the frame takes its recorded length, whatever it is given
    // Stops at the first difference, since every later frame would only follow from it.
    ASSERT_EQ(RunSnapshot(), trail[size_t(i)]) << "frame " << i << " went another way";
  }
  EXPECT_TRUE(Shown("DemoTag"));
  // The recording holds exactly as many frames as were played, so one more step ends it.
  Step();
  EXPECT_EQ(Scene(), game::scene::Main) << "the recording is over";
  EXPECT_EQ(Saved(), before);
}

TEST_F(DemoModeTest, AResultWithANewHighScoreWritesTheFile) {
  OpenMenu();
  ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
  Step();
  auto* ui = engine::FindObjectOfType<game::PlayUi>();
  // The distance earns the score, and losing the full armour then ends the run. Ending the ad's
  // wait afterwards lets the results come up, which is where the recording gets written.
  ui->state->DistanceCover = 500.0f;
  ui->state->UpdateHealth(int(ui->HealthSlider->maxValue()));
  StepSeconds(1.05);
  ui->OnAdTimeOver();
  StepSeconds(10.0);
  ASSERT_GT(store().GetInt(game::key::HighScore), 0);
  EXPECT_TRUE(BestRun::Exists());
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
  // A short real run supplies a valid file, so the edit is the only reason for it to be refused.
  StepSeconds(2.0);
  game::RunRecorder::KeepAsBest();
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

// Inserts right after the eight characters of "version ", replacing nothing: "version 1.2" would
// become "version 0.0.1-1.2".
std::string OtherVersion(std::string file) {
  return file.replace(file.find("version ") + 8, 0, "0.0.1-");
}
std::string CutShort(std::string file) { return file.substr(0, file.size() / 2); }
// The recording before this line is intact, so one unknown event is enough to refuse the whole
// file.
std::string BadEvent(std::string file) { return file + "12 jump Somewhere\n"; }
std::string NotOne(std::string) { return "\x01\x02 nothing"; }

INSTANTIATE_TEST_SUITE_P(Files, StaleBestRun,
                         testing::Values(Stale{"OtherVersion", OtherVersion, "another version"},
                                         Stale{"CutShort", CutShort, "damaged"},
                                         Stale{"BadEvent", BadEvent, "damaged"},
                                         Stale{"NotOne", NotOne, "damaged"}),
                         [](const testing::TestParamInfo<Stale>& param) {
                           // Becomes part of the test's name, where googletest allows no spaces or
                           // punctuation; hence names like CutShort.
                           return std::string(param.param.what);
                         });

}  // namespace
