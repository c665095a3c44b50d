/*
 * Checks the menu's card of best runs, from the stored high score and the kept table to the
 * finished rows. BestRunRows merges the two sources into rows, and the panel's Table lays the rows
 * out for a given card width. Some tests call these steps directly with made-up runs, while others
 * load the menu and read its sheets. The kept table is found through a static folder, which has to
 * be set before the menu is built.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/FindObjectOfType.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/BestRunsPanel.h"
#include "game/state/HighScoreTable.h"
#include "support/GameFixture.h"

namespace {

using game::BestRunRow;
using game::BestRunsPanel;
using game::SideSheet;

class BestRunsPanelTest : public testing_support::GameFixture {
 protected:
  BestRunsPanel& Menu() {
    LoadScene(game::scene::Main);
    BestRunsPanel* panel = engine::FindObjectOfType<BestRunsPanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
};

TEST_F(BestRunsPanelTest, TheMenuShowsTheStoredBestRun) {
  BestRunsPanel& panel = Menu();
  // The score is written after the menu has loaded: the panel reads it at each LeftSheets call, so
  // the same panel can be asked again with another value.
  store().SetInt(game::key::HighScore, 0);
  std::vector<SideSheet> sheets = panel.LeftSheets(SideSheet::kMostWidth);
  ASSERT_EQ(sheets.size(), 1u);
  ASSERT_EQ(sheets[0].lines.size(), 1u);
  EXPECT_EQ(sheets[0].lines[0].style, SideSheet::Style::kNote) << "no runs yet";

  store().SetInt(game::key::HighScore, 4210);
  sheets = panel.LeftSheets(SideSheet::kMostWidth);
  ASSERT_EQ(sheets[0].lines.size(), 2u);
  EXPECT_EQ(sheets[0].lines[0].style, SideSheet::Style::kHeader);
  const std::vector<std::string> row = sheets[0].lines[1].cells;
  ASSERT_GE(row.size(), 2u);
  EXPECT_EQ(row[0], "1");
  EXPECT_EQ(row[1], "4210");
}

TEST_F(BestRunsPanelTest, NarrowCardsLeaveOutTheCarAndTheDate) {
  BestRunsPanel& panel = Menu();
  BestRunRow known;
  known.score = 900;
  known.distance = 700;
  known.kills = 150;
  known.car = 2;
  known.date = "2027/01/03";
  BestRunRow bare;
  bare.score = 300;
  // Distance, kills and date stay unset and show as "-". A car number without a name is shown as
  // the number itself; car 2 has its name at index 1.
  bare.car = 99;  // no such car
  struct Case {
    float width;
    std::vector<std::string> header, known, bare;
  };
  const Case cases[] = {
      {SideSheet::kMostWidth,
       {"#", "SCORE", "DISTANCE", "KILLS", "CAR", "DATE"},
       {"1", "900", "700 m", "150", panel.carNames.at(1), "2027/01/03"},
       {"2", "300", "-", "-", "99", "-"}},
      {SideSheet::kLeastWidth,
       {"#", "SCORE", "DISTANCE", "KILLS"},
       {"1", "900", "700 m", "150"},
       {"2", "300", "-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const SideSheet table = panel.Table({known, bare}, c.width);
    EXPECT_EQ(table.columns.size(), c.header.size());
    float shares = 0.0f;
    for (const SideSheet::Column& column : table.columns) shares += column.share;
    // This holds at both widths, so when CAR and DATE are left out the other columns have to take
    // over their shares.
    EXPECT_NEAR(shares, 1.0f, 1e-4f) << "the columns fill the card";
    ASSERT_EQ(table.lines.size(), 3u);
    EXPECT_EQ(table.lines[0].cells, c.header);
    EXPECT_EQ(table.lines[1].cells, c.known);
    EXPECT_EQ(table.lines[2].cells, c.bare);
  }
}

// The kept runs fill the table in their order; a stored best they do not hold (kept before the
// table was, or in a table that was refused) leads it with what the save knows of it.
TEST_F(BestRunsPanelTest, TheKeptRunsFollowAStoredBestTheyDoNotHold) {
  using Entry = game::HighScoreTable::Entry;
  // Score, distance, kills, car and time, best run first. A row keeps only the day of the time.
  const std::vector<Entry> kept{{900, 700, 150, 2, "2027/01/03 10:20:30"},
                                {300, 250, 40, 1, "2026/12/31 23:59:59"}};
  struct Case {
    int storedBest;
    std::vector<int> scores;
  };
  // No stored best adds nothing, 900 is already in the table and is not listed twice, and 4210 is
  // in no kept run and goes on top.
  const Case cases[] = {{0, {900, 300}}, {900, {900, 300}}, {4210, {4210, 900, 300}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedBest);
    store().SetInt(game::key::HighScore, c.storedBest);
    const std::vector<BestRunRow> rows = game::BestRunRows(kept);
    ASSERT_EQ(rows.size(), c.scores.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].score, c.scores[i]);
    // The second row from the end is the 900 run in each case: index 0 of two rows, index 1 of
    // three.
    const BestRunRow& run = rows[rows.size() - 2];
    EXPECT_EQ(run.distance, 700);
    EXPECT_EQ(run.kills, 150);
    EXPECT_EQ(run.car, 2);
    EXPECT_EQ(run.date, "2027/01/03");
  }
  // The store still holds 4210 from the last case, so the front row is the one made from the save
  // alone.
  EXPECT_FALSE(game::BestRunRows(kept).front().distance) << "the save knows only the score";
}

// What the menu shows comes from the table on the disk, read once for the menu it is built with.
TEST_F(BestRunsPanelTest, TheMenuReadsTheKeptTable) {
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("best-runs-panel-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  game::HighScoreTable::folder = folder;
  game::HighScoreTable table;
  ASSERT_TRUE(table.Insert({1500, 1200, 280, 3, "2027/01/02 09:00:00"}, "replay"));
  ASSERT_TRUE(table.Save());
  // The same score as the kept run, so the card has one row below its header and not two.
  store().SetInt(game::key::HighScore, 1500);
  // The table must be saved and its folder set by now, because the menu reads it while loading.
  const std::vector<SideSheet> sheets = Menu().LeftSheets(SideSheet::kMostWidth);
  // The sheets are held by value, so the folder can go before the checks, and a failed check
  // cannot skip the clean-up.
  game::HighScoreTable::folder.clear();
  std::filesystem::remove_all(folder);
  ASSERT_EQ(sheets[0].lines.size(), 2u);
  // The distance stands only in the table on the disk, so seeing it proves that the file was read.
  EXPECT_EQ(sheets[0].lines[1].cells[2], "1200 m");
}

TEST_F(BestRunsPanelTest, TheTableHoldsTenRunsAtMost) {
  BestRunsPanel& panel = Menu();
  // More rows than the limit; the 1 added below is the header line.
  const std::vector<BestRunRow> rows(14, BestRunRow{});
  EXPECT_EQ(panel.Table(rows, SideSheet::kMostWidth).lines.size(), 1 + BestRunsPanel::kMostRows);
}

}  // namespace
