// The high-score table on its own: its file read back whole, the ten best kept in order, a run
// that does not beat the tenth left out, damaged files refused and moved aside, atomic writes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/state/HighScoreTable.h"
#include "support/FolderFiles.h"

namespace game {
// Stands in the entry's own namespace, because GoogleTest finds a printer by argument-dependent
// lookup; failed comparisons then show the run's fields instead of raw bytes.
void PrintTo(const HighScoreTable::Entry& e, std::ostream* out) {
  *out << e.score << ' ' << e.distance << " m " << e.kills << " kills car " << e.car << ' '
       << e.date;
}
}  // namespace game

namespace {

namespace fs = std::filesystem;
using game::HighScoreTable;
using Entry = HighScoreTable::Entry;

using testing_support::Bytes;
using testing_support::Names;

// Derives the numbers from the score, so a test can rebuild a whole entry from its score alone:
// 500 gives distance 1500, 3 kills and car 5. The date is the same for every run, so it cannot
// tell equal scores apart.
Entry RunOf(int score) {
  return {score, score * 3, score % 7, 1 + score % 8, "2027/01/03 16:40:05"};
}

std::vector<int> Scores(const HighScoreTable& table) {
  std::vector<int> scores;
  for (const Entry& entry : table.Entries()) scores.push_back(entry.score);
  return scores;
}

// Points the table's static folder at a directory named after the process id, so test processes
// running side by side do not share files. The constructor clears what an earlier run may have
// left; the destructor resets the static before deleting the directory, so that no later test
// inherits the path.
class HighScoreTableTest : public testing::Test {
 protected:
  HighScoreTableTest() {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    HighScoreTable::folder = folder_;
  }
  ~HighScoreTableTest() override {
    HighScoreTable::folder.clear();
    fs::remove_all(folder_);
  }
  // A refused file fails the test with the reason, but an empty table is still returned, so the
  // caller carries on without dereferencing an empty optional.
  static HighScoreTable Kept() {
    std::string why;
    auto table = HighScoreTable::Load(why);
    EXPECT_TRUE(table) << why;
    return table.value_or(HighScoreTable{});
  }

  fs::path folder_ =
      fs::temp_directory_path() / ("varrowdeck-scores-" + std::to_string(::getpid()));
};

// The third replay is built with an explicit length, because its first byte is zero and a plain C
// string would end there. Replays must therefore be stored by length, not by terminator or line.
TEST_F(HighScoreTableTest, ReadsBackWhatItWroteReplaysAndAll) {
  EXPECT_TRUE(Kept().Entries().empty()) << "no file yet: an empty table";
  HighScoreTable table;
  // Replays that look like the table's own lines, without a last line break, or empty.
  const std::vector<std::string> replays = {"entry 9 9 9 9 2027/01/01 00:00:00\nreplay 3\nabc", "",
                                            std::string("\0\n\r\\ end\n", 10)};
  ASSERT_TRUE(table.Insert({4000, 1200, 350, 3, "2027/01/02 09:05:59"}, replays[0]));
  ASSERT_TRUE(table.Insert({90, 80, 0, 8, "2026/12/31 23:59:00"}, replays[1]));
  ASSERT_TRUE(
      table.Insert({2147483647, 2147483647, 2147483647, 1, "2027/01/03 00:00:00"}, replays[2]));
  ASSERT_TRUE(table.Save());
  const HighScoreTable read = Kept();
  EXPECT_EQ(read.Entries(), table.Entries());
  ASSERT_EQ(read.Entries().size(), 3u);
  // The runs arrived as 4000, 90 and 2147483647 and are kept best first, so rows 0, 1 and 2 carry
  // replays 2, 0 and 1.
  EXPECT_EQ(read.Replay(0), replays[2]);
  EXPECT_EQ(read.Replay(1), replays[0]);
  EXPECT_EQ(read.Replay(2), replays[1]);
  // Loading and writing out again must give the file's bytes exactly, not merely equal entries.
  EXPECT_EQ(read.Text(), Bytes(HighScoreTable::Path()));
}

// Scores in the order the runs came, and the table's scores after them, best first.
struct Arrival {
  const char* what;
  std::vector<int> scores;
  std::vector<int> kept;
};

// Needs no data folder: the tables here are neither saved nor loaded.
class HighScoreOrder : public testing::TestWithParam<Arrival> {};

TEST_P(HighScoreOrder, KeepsTheTenBestBestFirst) {
  HighScoreTable table;
  for (size_t i = 0; i < GetParam().scores.size(); ++i) {
    // The replay carries the run's arrival number, which the checks below read back from behind
    // the four characters of "run ". The result is ignored, since some of these runs are meant to
    // be turned away.
    table.Insert(RunOf(GetParam().scores[i]), "run " + std::to_string(i));
  }
  EXPECT_EQ(Scores(table), GetParam().kept);
  // Each replay stays with its own run; among equal scores the earlier run stays ahead.
  for (size_t row = 0; row < table.Entries().size(); ++row) {
    const int score = table.Entries()[row].score;
    const std::string replay = table.Replay(row);
    const size_t run = std::stoul(replay.substr(4));
    EXPECT_EQ(GetParam().scores[run], score) << "row " << row;
    EXPECT_EQ(table.Entries()[row], RunOf(score));
    // In "Mixed" the score 7 arrives as runs 1 and 3, so row 8 must hold run 1 and row 9 run 3.
    if (row > 0 && table.Entries()[row - 1].score == score) {
      EXPECT_LT(std::stoul(table.Replay(row - 1).substr(4)), run) << "row " << row;
    }
  }
}

// "Rising" is full after ten runs, then 11 pushes out 1 and 12 pushes out 2. In "Ties" the last
// two runs only equal the tenth score and are left out. "NothingScored" keeps just the 4, as a
// zero takes no row even when there is room.
INSTANTIATE_TEST_SUITE_P(
    Runs, HighScoreOrder,
    testing::Values(
        Arrival{
            "Rising", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
        Arrival{
            "Falling", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
        Arrival{"Mixed",
                {50, 7, 300, 7, 90, 1000, 2, 64, 65, 3, 99, 5, 400},
                {1000, 400, 300, 99, 90, 65, 64, 50, 7, 7}},
        Arrival{"Ties", {5, 5, 5, 9, 5, 5, 5, 5, 5, 5, 5, 5}, {9, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        Arrival{"FewerThanTen", {30, 10, 20}, {30, 20, 10}},
        Arrival{"NothingScored", {0, 0, 4, 0}, {4}}),
    [](const testing::TestParamInfo<Arrival>& param) { return std::string(param.param.what); });

TEST_F(HighScoreTableTest, ARunThatDoesNotBeatTheTenthIsNotKept) {
  HighScoreTable table;
  for (int score = 100; score <= 1000; score += 100) ASSERT_TRUE(table.Insert(RunOf(score), "old"));
  ASSERT_TRUE(table.Save());
  const std::string before = table.Text();
  // The tenth score is 100, so 100 itself is the boundary: it must be beaten, not matched, and 101
  // below is the least that gets in. Comparing the whole text shows that a refused run changes
  // neither entries nor replays.
  for (int score : {100, 99, 1, 0, -5}) {
    SCOPED_TRACE(score);
    EXPECT_FALSE(table.Takes(score));
    EXPECT_FALSE(table.Insert(RunOf(score), "new"));
    EXPECT_EQ(table.Text(), before);
  }
  EXPECT_TRUE(table.Insert(RunOf(101), "new"));
  EXPECT_EQ(Scores(table), (std::vector<int>{1000, 900, 800, 700, 600, 500, 400, 300, 200, 101}));
  EXPECT_FALSE(HighScoreTable{}.Takes(0)) << "a run that scored nothing is no high score";
}

// One way to spoil a good table's text: edit returns what goes on disk, and says is a part of the
// reason Load must give.
struct Damage {
  const char* what;
  std::string (*edit)(std::string);
  const char* says;
};

class RefusedHighScores : public HighScoreTableTest, public testing::WithParamInterface<Damage> {};

TEST_P(RefusedHighScores, SaysWhyAndIsMovedAsideBeforeANewTableStarts) {
  HighScoreTable table;
  for (int score : {500, 400, 300})
    table.Insert(RunOf(score), "replay of " + std::to_string(score));
  const std::string damaged = GetParam().edit(table.Text());
  // Binary mode keeps line breaks untranslated, so the moved file can be compared with the same
  // bytes.
  std::ofstream(HighScoreTable::Path(), std::ios::binary) << damaged;
  std::string why;
  EXPECT_FALSE(HighScoreTable::Load(why));
  EXPECT_NE(why.find(GetParam().says), std::string::npos) << why;

  // A new run starts a table of its own; the refused file is kept as it was.
  auto fresh = HighScoreTable::ToAddTo();
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->Entries().empty());
  // Only the refused file is there: ToAddTo hands back an empty table without writing one.
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"high-scores.table.refused"});
  EXPECT_EQ(Bytes(folder_ / "high-scores.table.refused"), damaged);
}

// Changes the first match only. The text sought must be present: otherwise find returns npos and
// replace throws, so a case that no longer fits the format fails instead of passing on an
// undamaged file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// Each edit relies on the three runs saved above. "replay of 500" is 13 bytes long, so claiming 14
// no longer matches the content; cutting at the last entry leaves two where the header counts
// three; and 600 in the last row would stand below 500 and 400.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedHighScores,
    testing::Values(
        Damage{"OtherVersion",
               [](std::string text) { return Replace(text, "format 1", "format 2"); },
               "another version"},
        Damage{"CutShort", [](std::string text) { return text.substr(0, text.size() / 2); },
               "damaged"},
        Damage{"CutAtAnEntry",
               [](std::string text) { return text.substr(0, text.rfind("entry ")); }, "damaged"},
        Damage{"TrailingBytes", [](std::string text) { return text + "x"; }, "damaged"},
        Damage{"ReplayLonger",
               [](std::string text) { return Replace(text, "replay 13", "replay 14"); }, "damaged"},
        Damage{"BadScore", [](std::string text) { return Replace(text, "entry 500", "entry 5x0"); },
               "damaged"},
        Damage{"NegativeScore",
               [](std::string text) { return Replace(text, "entry 300", "entry -300"); },
               "damaged"},
        Damage{"BadDate",
               [](std::string text) { return Replace(text, "2027/01/03", "2027/13/03"); },
               "damaged"},
        Damage{"OutOfOrder",
               [](std::string text) { return Replace(text, "entry 300", "entry 600"); }, "damaged"},
        Damage{"MoreThanTen",
               [](std::string text) { return Replace(text, "entries 3", "entries 11"); },
               "damaged"},
        Damage{"NotATable", [](std::string) { return std::string("\x01\x02 nothing"); }, "damaged"},
        Damage{"Empty", [](std::string) { return std::string(); }, "damaged"}),
    [](const testing::TestParamInfo<Damage>& param) { return std::string(param.param.what); });

TEST_F(HighScoreTableTest, AFailedWriteLeavesTheKeptTableAndNoTemporary) {
  HighScoreTable table;
  table.Insert(RunOf(70), "first");
  ASSERT_TRUE(table.Save());
  const std::string kept = Bytes(HighScoreTable::Path());
  table.Insert(RunOf(80), "second");
  // The write goes to a temporary beside the table: a folder in the way of its name fails it.
  fs::rename(HighScoreTable::Path(), folder_ / "kept");
  fs::create_directories(HighScoreTable::Path() / "in the way");
  // Cleared first, so that a nonzero value afterwards comes from the failed save.
  errno = 0;
  EXPECT_FALSE(table.Save());
  EXPECT_NE(errno, 0);
  // Just the obstructing folder and the table set aside remain, so the temporary was cleaned up.
  EXPECT_EQ(Names(folder_), (std::vector<std::string>{"high-scores.table", "kept"}));
  fs::remove_all(HighScoreTable::Path());
  fs::rename(folder_ / "kept", HighScoreTable::Path());
  EXPECT_EQ(Bytes(HighScoreTable::Path()), kept);
  ASSERT_TRUE(table.Save());
  // The failed save lost nothing in memory: the table still held both runs, and this second save
  // writes them.
  EXPECT_EQ(Scores(Kept()), (std::vector<int>{80, 70}));
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"high-scores.table"});

  // A data folder that cannot be made leaves nothing.
  HighScoreTable::folder = folder_ / "high-scores.table" / "inside";
  // This folder's path runs through the table's own file, and no directory can be made beneath a
  // regular file.
  EXPECT_FALSE(table.Save());
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"high-scores.table"});
  EXPECT_EQ(Bytes(folder_ / "high-scores.table"), table.Text());
}

}  // namespace
