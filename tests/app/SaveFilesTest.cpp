// The save files' verbs and safety: outputs that are the save, writes while the game runs, backup
// and restore, refused launches, locks, kills during a restore and synced preferences.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;

// A file that is missing or cannot be opened gives an empty string, which lets a caller poll for a
// file that does not exist yet.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The value a save file holds for key, read by SQLite alone; empty when it holds none or is
// not a save.
std::string StoredValue(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &row, nullptr);
    sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (row && sqlite3_step(row) == SQLITE_ROW) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    }
    sqlite3_finalize(row);
  }
  sqlite3_close(db);
  return value;
}

std::vector<fs::path> Entries(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

// strace, with the sanitizers' leak check off: it cannot work under a tracer.
std::string Traced(const std::string& straceArgs) {
  return "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f -qq " +
         straceArgs;
}

bool HaveStrace() { return BinaryRunner::Shell("command -v strace").status == 0; }

class SaveFilesTest : public testing::Test {
 protected:
  // The folder is named after the running test, so the tests of this fixture do not share a save.
  // The save option ends in a space so that arguments can be appended directly.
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
    // Waits at most 600 times 50 ms, about 30 seconds, before the check below gives up.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_FALSE(Bytes(trace).empty());
  auto refused = Game("settings set TotalCoins int 999999");
  auto listed = Game("settings get TotalCoins");
  // Both commands above need the game alive. It is killed before their results are checked, so a
  // failed check leaves no game running.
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

  // Each kept copy is one file that SQLite opens without a log of its own.
  EXPECT_EQ(Entries(dir / "save", "settings.db.before-restore-").size(), 2u);
  for (const fs::path& kept : {copy, aside}) {
    const std::string header = Bytes(kept).substr(0, 20);
    EXPECT_EQ(header.substr(0, 16), std::string("SQLite format 3\0", 16)) << kept;
    EXPECT_EQ(header.substr(18, 2), "\x01\x01") << kept;
  }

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

// Another program's lock is found before anything is written: the refusal names the lock, not
// the file to restore, and leaves no copy behind.
TEST_F(SaveFilesTest, ARestoreRefusedForALockBlamesTheLockAndLeavesNothing) {
  ASSERT_EQ(Game("settings set TotalCoins int 5000").status, 0);
  const fs::path copy = dir / "copy.db";
  ASSERT_EQ(Game("settings backup '" + copy.string() + "'").status, 0);
  ASSERT_EQ(Game("settings set TotalCoins int 3").status, 0);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "save" / "settings.db").c_str(), &other), SQLITE_OK);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> holder(other, sqlite3_close);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto refused = Game("settings restore '" + copy.string() + "'");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);

  EXPECT_EQ(refused.status, 3) << refused.err;
  EXPECT_EQ(refused.err, "settings: the save is locked by another program; nothing was restored\n");
  EXPECT_TRUE(Entries(dir / "save", "settings.db.").empty());
  EXPECT_EQ(Game("settings get TotalCoins").out, "int\t3\n");
  EXPECT_EQ(Game("settings restore '" + copy.string() + "'").status, 0) << "once it is let go";
  EXPECT_EQ(Game("settings get TotalCoins").out, "int\t5000\n");
}

// Killed at each write, sync and rename in turn, a restore leaves the save it replaces either not
// kept yet or kept whole: never an empty or half copy under the kept name, nor a journal beside it.
TEST_F(SaveFilesTest, ARestoreKilledAnywhereLeavesNoHalfCopy) {
  if (!HaveStrace()) GTEST_SKIP() << "strace is not installed: no way to stop the game mid-call";
  ASSERT_EQ(Game("settings set TotalCoins int 5000").status, 0);
  const fs::path copy = dir / "copy.db", folder = dir / "save";
  ASSERT_EQ(Game("settings backup '" + copy.string() + "'").status, 0);
  int kills = 0;
  for (const char* call : {"write", "pwrite64", "fsync", "fdatasync", "rename", "renameat2"}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::string(call) + " #" + std::to_string(n));
      ASSERT_EQ(Game("settings set TotalCoins int 3").status, 0);
      auto run = BinaryRunner::Run(
          save + "settings restore '" + copy.string() + "'",
          Traced("-o /dev/null -e trace=" + std::string(call) + " -e inject=" + call +
                 ":signal=KILL:when=" + std::to_string(n)));
      for (const fs::path& kept : Entries(folder, "settings.db.before-restore-")) {
        const std::string name = kept.filename().string();
        if (name.find(".tmp-") != std::string::npos) continue;  // a temporary, never read
        EXPECT_EQ(name.find("-journal"), std::string::npos) << name;
        EXPECT_EQ(StoredValue(kept, "TotalCoins"), "3") << name << " is not the whole save";
        fs::remove(kept);
      }
      const std::string coins = StoredValue(folder / "settings.db", "TotalCoins");
      EXPECT_TRUE(coins == "3" || coins == "5000") << coins;
      for (const fs::path& left : Entries(folder, "settings.db.before-restore-")) fs::remove(left);
      if (run.status == 0) break;
      // The shell reports the kill, or is itself replaced by strace and killed with it.
      ASSERT_TRUE(run.status == 128 + 9 || run.status == -1) << run.status << run.err;
      ++kills;
    }
  }
  EXPECT_GT(kills, 4) << "the trial reached the restore's writes";
}

// What the player would miss reaches the disk before it takes its name, and the name before the
// game goes on; the art cache, drawn again if lost, does not wait for the disk.
TEST_F(SaveFilesTest, PreferencesAreSyncedBeforeAndAfterTheirRename) {
  if (!HaveStrace()) GTEST_SKIP() << "strace is not installed: no way to see the syncs";
  const fs::path log = dir / "calls";
  auto run = BinaryRunner::Run(
      save + "--frames 5",
      Traced("-y -o '" + log.string() + "' -e trace=fsync,fdatasync,rename,renameat,renameat2"));
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> calls;
  std::istringstream lines(Bytes(log));
  for (std::string line; std::getline(lines, line);) calls.push_back(line);
  auto find = [&calls](size_t from, const std::string& a, const std::string& b) {
    for (size_t i = from; i < calls.size(); ++i) {
      if (calls[i].find(a) != std::string::npos && calls[i].find(b) != std::string::npos) return i;
    }
    return calls.size();
  };
  const size_t rename = find(0, "rename", "preferences.conf\")");
  ASSERT_LT(rename, calls.size()) << Bytes(log);
  const size_t fileSync = find(0, "sync(", "/preferences.conf.tmp-");
  EXPECT_LT(fileSync, rename) << Bytes(log);
  EXPECT_LT(find(rename, "sync(", "/varrowdeck>)"), calls.size()) << "the folder after";
  EXPECT_LT(find(0, "rename", "title.art\")"), calls.size()) << Bytes(log);
  EXPECT_EQ(find(0, "sync(", "title.art.tmp-"), calls.size()) << "the cache is not synced";
}

}  // namespace
