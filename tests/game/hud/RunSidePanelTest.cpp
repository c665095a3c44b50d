/*
 * Checks the figures and control hints shown beside a run. The fixture starts a run past its
 * lesson, writes distance, kills and coins straight into the run's state, and compares what the
 * side panel reports with sums worked out by hand. One test carries a run through to its stored
 * results, where the same score must not be added to the level a second time. The last one asks
 * for the controls sheet of each kind of device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FindObjectOfType.h"
#include "game/core/ControlBindings.h"
#include "game/core/Keys.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunResults.h"
#include "game/hud/RunSidePanel.h"
#include "support/GameFixture.h"

namespace {

using game::RunSidePanel;
using game::SideSheet;

// The figure a sheet shows beside a label, "" when no line has the label.
std::string FigureOf(const std::vector<SideSheet>& sheets, const std::string& label) {
  for (const SideSheet& sheet : sheets) {
    for (const SideSheet::Line& line : sheet.lines) {
      // Only lines of exactly two cells are label and figure; wider or single-cell lines are
      // passed over. The first match wins.
      if (line.cells.size() == 2 && line.cells[0] == label) return line.cells[1];
    }
  }
  return "";
}

class RunSidePanelTest : public testing_support::GameFixture {
 protected:
  // Armour of 1000 keeps the car alive until a test ends the run itself, with a hit of the same
  // size.
  RunSidePanel& StartRun(int level, int levelScore, int best) {
    StartRunPastTutorial([&](engine::SettingsStore& s) {
      s.SetInt(game::key::PlayerMaxArmor, 1000);
      s.SetInt(game::key::Level, level);
      s.SetInt(game::key::CurrentLevelScore, levelScore);
      s.SetInt(game::key::HighScore, best);
    });
    ui = engine::FindObjectOfType<game::PlayUi>();
    panel = engine::FindObjectOfType<RunSidePanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // What the car, the traffic and the coins would report.
  void Drive(float metres, int kills, int coins) {
    // The panel reads these fields when asked, so call Now() or LeftSheets() before the next step,
    // or a moving car adds to the distance.
    ui->state->DistanceCover = metres;
    ui->state->KillScore = kills;
    ui->state->PlayCoins = coins;
  }

  game::PlayUi* ui = nullptr;
  RunSidePanel* panel = nullptr;
};

// Score is whole metres plus kills plus coins: 250.7 m, 30 and 20 make 300. Progress adds the
// stored level score and divides by the bar: (3000 + 2000) / 6000 is 5/6. It stops at 1, as (900 +
// 400) / 1000 would pass it.
struct RunCase {
  const char* name;
  int level, levelScore, best;
  float metres;
  int kills, coins;
  int score;
  float progress;
};

class RunSidePanelByRun : public RunSidePanelTest, public testing::WithParamInterface<RunCase> {};

TEST_P(RunSidePanelByRun, FiguresFollowTheRun) {
  const RunCase& c = GetParam();
  RunSidePanel& sides = StartRun(c.level, c.levelScore, c.best);
  EXPECT_EQ(sides.Now().score, 0);
  Drive(c.metres, c.kills, c.coins);
  const RunSidePanel::Figures now = sides.Now();
  EXPECT_EQ(now.distance, int(c.metres));
  EXPECT_EQ(now.kills, c.kills);
  EXPECT_EQ(now.coins, c.coins);
  EXPECT_EQ(now.score, c.score);
  EXPECT_EQ(now.level, c.level);
  EXPECT_NEAR(now.levelProgress, c.progress, 1e-4f);
  EXPECT_EQ(now.best, c.best);
  const std::vector<SideSheet> shown = sides.LeftSheets(SideSheet::kMostWidth);
  EXPECT_EQ(FigureOf(shown, "DISTANCE"), std::to_string(int(c.metres)) + " m");
  EXPECT_EQ(FigureOf(shown, "KILLS"), std::to_string(c.kills));
  EXPECT_EQ(FigureOf(shown, "COINS"), std::to_string(c.coins));
  EXPECT_EQ(FigureOf(shown, "SCORE"), std::to_string(c.score));
  EXPECT_EQ(FigureOf(shown, "BEST SCORE"), std::to_string(c.best));
  EXPECT_EQ(shown.back().title, "LEVEL " + std::to_string(c.level));
}

// Level 1's bar holds 1000, level 3's 6000.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunSidePanelByRun,
    testing::Values(RunCase{"FreshLevel", 1, 0, 0, 250.7f, 30, 20, 300, 0.3f},
                    RunCase{"StoredProgressCounts", 3, 3000, 900, 1200.0f, 600, 200, 2000,
                            5.0f / 6},
                    RunCase{"BarFullAtMost", 1, 900, 5000, 400.0f, 0, 0, 400, 1.0f}),
    [](const testing::TestParamInfo<RunCase>& run) { return std::string(run.param.name); });

TEST_F(RunSidePanelTest, StoredResultsAreNotCountedTwice) {
  RunSidePanel& sides = StartRun(5, 100, 0);  // a bar of 12500
  ui->state->UpdateHealth(1000);
  // The continue offer comes a second after the last hit. The figures are set after that, when the
  // car no longer drives.
  StepSeconds(1.05);
  Drive(1234.9f, 120, 37);
  const RunSidePanel::Figures before = sides.Now();
  ui->offer->OnAdTimeOver();
  ui->results->SkipCounting();
  // The results need some frames to finish; the limit of 200 keeps a run that never shows the
  // button from hanging the test.
  for (int frame = 0; frame < 200 && !ui->results->GameOverHomeBtn->activeInHierarchy(); ++frame)
    Step();
  // 1234 + 120 + 37 is 1391. This must hold before the rest means anything: the score now sits in
  // the store as well as in the run's state.
  ASSERT_EQ(store().GetInt(game::key::CurrentLevelScore), 100 + 1391);
  const RunSidePanel::Figures after = sides.Now();
  EXPECT_EQ(after.score, 1391);
  EXPECT_FLOAT_EQ(after.levelProgress, before.levelProgress);
  // 1491 / 12500 is about 0.119. Adding the run's score to the stored sum again would give 2882 /
  // 12500, about 0.231.
  EXPECT_NEAR(after.levelProgress, (100.0f + 1391) / 12500, 1e-4f);
  EXPECT_EQ(after.best, 1391) << "the new high score is the best";
}

TEST_F(RunSidePanelTest, ControlsFollowTheDeviceAndTheBoundKeys) {
  using Device = engine::EventSystem::Device;
  StartRun(1, 0, 0);
  game::ControlBindings::Bind(game::ControlBindings::Action::kPause,
                              game::ControlBindings::Device::kKeys, "Q");
  struct Case {
    Device device;
    const char* title;
    const char* label;
    std::string figure;
  };
  // The pad's figure is asked of the bindings, so a new default button does not break the test.
  // The keyboard's is the Q bound above.
  const Case cases[] = {
      {Device::kKeyboard, "KEYBOARD", "PAUSE", "Q"},
      {Device::kPad, "GAMEPAD", "STEER LEFT",
       game::ControlBindings::ShownKeys(game::ControlBindings::Action::kSteerLeft,
                                        game::ControlBindings::Device::kPad)},
      {Device::kPointer, "MOUSE & TOUCH", "STEER", "Drag"},
  };
  for (const Case& c : cases) {
    const SideSheet sheet = game::SidePanels::Controls(c.device);
    EXPECT_EQ(sheet.title, c.title);
    EXPECT_EQ(FigureOf({sheet}, c.label), c.figure) << c.title;
  }
  // Bindings are set through static calls and are not tied to this fixture, so Q would stay bound
  // for later tests.
  game::ControlBindings::Reset();
}

}  // namespace
