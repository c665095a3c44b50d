#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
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
  for (const char* flag : {"--trace", "--record", "--screenshot"}) {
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

// The files of a folder with their modes.
std::map<std::string, fs::perms> Listing(const fs::path& folder) {
  std::map<std::string, fs::perms> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = entry.status().permissions();
  }
  return files;
}

// Root writes through file modes, so the game runs as nobody then; any other user is bound by
// them already.
TEST_F(SaveFilesTest, ARefusedLaunchLeavesNothingBehindAndSideFilesItCannotWriteAreNamedOrMended) {
  const bool root = ::geteuid() == 0;
  std::string as;
  if (root) {
    as = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    if (BinaryRunner::Shell(as + " test -x '" + VARROWDECK_BINARY + "'").status != 0) {
      GTEST_SKIP() << "running as root, and setpriv cannot run the game as nobody (not installed, "
                      "or the build is out of that user's reach): file modes cannot be tried";
    }
  }
  const fs::path home = dir / "home", folder = dir / "save", db = folder / "settings.db";
  fs::create_directories(home);
  if (root) {
    ASSERT_EQ(BinaryRunner::Shell("chown -R 65534:65534 '" + dir.string() + "'").status, 0);
  }
  const std::string environment = "XDG_CONFIG_HOME='" + (home / "config").string() +
                                  "' XDG_CACHE_HOME='" + (home / "cache").string() + "' " + as;
  auto game = [&](const std::string& args) { return BinaryRunner::Run(save + args, environment); };
  // An empty side file that none may write; the game's user owns it unless told otherwise.
  auto sideFile = [&](const char* suffix, bool ours) {
    const fs::path side = db.string() + suffix;
    std::ofstream{side};
    fs::permissions(side, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (root) {
      BinaryRunner::Shell("chown " + std::string(ours ? "65534:65534 '" : "0:0 '") + side.string() +
                          "'");
    }
  };
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* blamed;  // the file the refusal names; none when the game mends the damage
    std::function<void()> mend;
  };
  std::vector<Case> cases = {
      {"read-only save",
       [&] { fs::permissions(db, fs::perms::owner_write, fs::perm_options::remove); },
       "settings.db\" is read-only",
       [&] { fs::permissions(db, fs::perms::owner_write, fs::perm_options::add); }},
      {"read-only side files an older launch left",
       [&] {
         sideFile("-shm", true);
         sideFile("-wal", true);
       },
       nullptr, [] {}},
  };
  // Only root can leave a file of another user in the folder.
  if (root) {
    cases.push_back({"side file of another user", [&] { sideFile("-shm", false); },
                     "settings.db-shm\" cannot be written",
                     [&] { fs::remove(db.string() + "-shm"); }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    ASSERT_EQ(game("settings set TotalCoins int 37").status, 0);
    c.damage();
    const auto before = Listing(folder);
    auto launch = game("--headless --frames 3");
    if (c.blamed) {
      EXPECT_EQ(launch.status, 2) << launch.err;
      EXPECT_NE(launch.err.find(c.blamed), std::string::npos) << launch.err;
      EXPECT_EQ(std::count(launch.err.begin(), launch.err.end(), '\n'), 1) << launch.err;
      EXPECT_EQ(Listing(folder), before) << "the refused launch left files behind";
      c.mend();
    } else {
      EXPECT_EQ(launch.status, 0) << launch.err;
    }
    auto set = game("settings set TotalCoins int 38");
    EXPECT_EQ(set.status, 0) << set.err;
    auto run = game("--headless --frames 3");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(game("settings get TotalCoins").out, "int\t38\n");
  }
}

}  // namespace
