#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveFilesTest : public testing::Test {
 protected:
  SaveFilesTest()
      : dir(BinaryRunner::FreshDir(testing::UnitTest::GetInstance()->current_test_info()->name())),
        save("--data-dir '" + (dir / "save").string() + "' ") {}
  ~SaveFilesTest() override { fs::remove_all(dir); }

  testing_support::BinaryResult Game(const std::string& args) {
    return BinaryRunner::Run(save + args);
  }

  fs::path dir;
  std::string save;
};

TEST_F(SaveFilesTest, OutputPathsThatAreTheSaveAreRefused) {
  ASSERT_EQ(Game("--headless --frames 2").status, 0);
  ASSERT_EQ(Game("settings set TotalCoins int 5000").status, 0);
  const fs::path db = dir / "save" / "settings.db";
  const std::string before = Bytes(db);
  fs::create_symlink(db, dir / "link.db");
  for (const char* flag : {"--trace", "--record", "--screenshot", "--frame-stats"}) {
    for (const fs::path& target : {db, fs::path(db.string() + "-wal"), dir / "link.db",
                                   dir / "save" / ".." / "save" / "settings.db-shm"}) {
      SCOPED_TRACE(std::string(flag) + " " + target.string());
      auto run = Game("--headless --frames 2 " + std::string(flag) + " '" + target.string() + "'");
      EXPECT_EQ(run.status, 2) << run.err;
      EXPECT_NE(run.err.find("would overwrite the saved game"), std::string::npos) << run.err;
    }
  }
  EXPECT_EQ(Bytes(db), before);
  EXPECT_EQ(Game("settings get TotalCoins").out, "int\t5000\n");
}

// While the game runs it holds the save: a change made beside it would be undone by the game's
// own copy, so the command refuses and stores nothing.
TEST_F(SaveFilesTest, SettingsSetIsRefusedWhileTheGameRuns) {
  const fs::path trace = dir / "trace.jsonl";
  pid_t game =
      BinaryRunner::Start(save + "--headless --seconds 100000 --trace '" + trace.string() + "'");
  // The trace's first line comes once the game has the save.
  for (int i = 0; i < 600 && Bytes(trace).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_FALSE(Bytes(trace).empty());
  auto refused = Game("settings set TotalCoins int 999999");
  auto listed = Game("settings get TotalCoins");
  BinaryRunner::Kill(game);
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find("the game is running"), std::string::npos) << refused.err;
  EXPECT_EQ(listed.out, "int\t100\n") << "reading is still fine";
  EXPECT_EQ(Game("settings get TotalCoins").out, "int\t100\n");
  EXPECT_EQ(Game("settings set TotalCoins int 7").status, 0) << "the lock went with the game";
}

TEST_F(SaveFilesTest, BackupIsAWholeSaveAndRestoreKeepsTheReplacedOneAside) {
  ASSERT_EQ(Game("--headless --frames 2").status, 0);
  ASSERT_EQ(Game("settings set TotalCoins int 5000").status, 0);
  const fs::path copy = dir / "copy.db";
  auto backup = Game("settings backup '" + copy.string() + "'");
  ASSERT_EQ(backup.status, 0) << backup.err;
  EXPECT_EQ(Game("settings backup '" + copy.string() + "'").status, 2) << "never overwrites";
  EXPECT_FALSE(fs::exists(copy.string() + "-wal"));

  ASSERT_EQ(Game("settings set TotalCoins int 3").status, 0);
  auto restored = Game("settings restore '" + copy.string() + "'");
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(Game("settings get TotalCoins").out, "int\t5000\n");
  EXPECT_EQ(Game("settings get TotalKeys").out, "int\t5\n");

  // The save it replaced is a whole save too: restoring it brings the 3 coins back.
  fs::path aside;
  for (const auto& entry : fs::directory_iterator(dir / "save")) {
    if (entry.path().filename().string().starts_with("settings.db.before-restore-")) {
      aside = entry.path();
    }
  }
  ASSERT_FALSE(aside.empty());
  EXPECT_NE(restored.out.find(aside.string()), std::string::npos) << restored.out;
  ASSERT_EQ(Game("settings restore '" + aside.string() + "'").status, 0);
  EXPECT_EQ(Game("settings get TotalCoins").out, "int\t3\n");

  std::ofstream(dir / "junk.db") << "not a save at all, just bytes";
  for (const fs::path& bad : {dir / "junk.db", dir / "missing.db"}) {
    auto refused = Game("settings restore '" + bad.string() + "'");
    EXPECT_EQ(refused.status, 2) << bad;
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
  }
  EXPECT_EQ(Game("settings get TotalCoins").out, "int\t3\n");
}

}  // namespace
