// The game killed at every sync of its save while it writes: what opens afterwards has every
// committed write and no half of a step.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/platform/SqliteSettingsStore.h"
#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingValue;
using testing_support::BinaryRunner;
using Values = std::map<std::string, SettingValue>;
using Write = std::pair<std::string, SettingValue>;

// Stamps of the real time at start differ from run to run; everything else repeats for a seed.
bool IsTimeStamp(const std::string& key) { return key == "Timeee" || key == "PlayDate"; }

// The settings writes of a trace, in the order they were committed, and the frame of each; a
// line cut short by a kill is not one.
std::vector<Write> CommittedWrites(const fs::path& trace, std::vector<int>* frames = nullptr) {
  static const std::regex kSet(
      R"re(\{"frame":(\d+),"event":"set","key":"([^"\\]*)","type":"(int|float|string)","value":(.*)\})re");
  std::stringstream text;
  text << std::ifstream(trace).rdbuf();
  std::vector<Write> writes;
  std::string line;
  for (std::string all = text.str(); !all.empty();) {
    size_t end = all.find('\n');
    if (end == std::string::npos) break;
    line = all.substr(0, end);
    all.erase(0, end + 1);
    std::smatch m;
    if (!std::regex_match(line, m, kSet) || IsTimeStamp(m[2])) continue;
    const std::string value = m[4];
    if (m[3] == "int") {
      writes.emplace_back(m[2], std::stoi(value));
    } else if (m[3] == "float") {
      float f = 0;
      std::from_chars(value.data(), value.data() + value.size(), f);
      writes.emplace_back(m[2], f);
    } else {
      writes.emplace_back(m[2], value.substr(1, value.size() - 2));  // no escapes in our keys
    }
    if (frames) frames->push_back(std::stoi(m[1]));
  }
  return writes;
}

Values Stored(const fs::path& dir) {
  engine::SqliteSettingsStore store(dir);
  EXPECT_FALSE(store.RecoveryNotice()) << *store.RecoveryNotice();
  Values values = store.All();
  std::erase_if(values, [](const auto& entry) { return IsTimeStamp(entry.first); });
  return values;
}

std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0] ? values[0] : "";
          return 0;
        },
        &result, nullptr);
  }
  sqlite3_close(db);
  return result;
}

// The lengths of the prefixes of writes that, made over start, give stored.
std::vector<size_t> PrefixesGiving(const Values& stored, const Values& start,
                                   const std::vector<Write>& writes) {
  std::vector<size_t> lengths;
  Values state = start;
  for (size_t p = 0; p <= writes.size(); ++p) {
    if (p > 0) state[writes[p - 1].first] = writes[p - 1].second;
    if (state == stored) lengths.push_back(p);
  }
  return lengths;
}

// How many kills: 30 in the test suite, more when asked for.
int Kills() {
  const char* asked = std::getenv("VARROWDECK_CRASH_KILLS");
  return asked ? std::max(1, std::atoi(asked)) : 30;
}

struct Scenario {
  const char* name;
  std::string args;
  bool played;     // starts from a store a run has already filled
  int maxDelayMs;  // kills land in the first this many milliseconds
};

struct Outcome {
  bool opened = false;
  bool lost = false;
};

class CrashTrial : public testing::Test {
 protected:
  CrashTrial() : root_(BinaryRunner::FreshDir("crash")) {}
  ~CrashTrial() override { fs::remove_all(root_); }

  std::string Game(const fs::path& dir, const Scenario& scenario, const fs::path& trace) const {
    return "--data-dir '" + dir.string() + "' " + scenario.args +
           "--headless --seed 7 --seconds 25 --trace '" + trace.string() + "'";
  }
  fs::path Fresh(const std::string& name, const Scenario& scenario) const {
    fs::path dir = root_ / name;
    if (scenario.played) fs::copy(root_ / "played", dir);
    return dir;
  }
  // Every write the unkilled run of the scenario commits, in order.
  std::vector<Write> Reference(const Scenario& scenario) const {
    const fs::path dir = Fresh(std::string("reference-") + scenario.name, scenario);
    const fs::path trace = dir.string() + ".jsonl";
    EXPECT_EQ(BinaryRunner::Run(Game(dir, scenario, trace)).status, 0);
    return CommittedWrites(trace);
  }
  Outcome Trial(int trial, const Scenario& scenario, const std::vector<Write>& full, int delayMs,
                const Values& start) const {
    SCOPED_TRACE(std::string(scenario.name) + ", trial " + std::to_string(trial));
    Outcome outcome;
    const fs::path dir = Fresh("trial" + std::to_string(trial), scenario);
    const fs::path trace = dir.string() + ".jsonl";
    pid_t pid = BinaryRunner::Start(Game(dir, scenario, trace));
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    BinaryRunner::Kill(pid);
    if (!fs::exists(dir / "settings.db")) return outcome;  // killed before the save was made
    const Values stored = Stored(dir);
    outcome.opened = true;
    EXPECT_EQ(IntegrityCheck(dir / "settings.db"), "ok");
    const std::vector<Write> traced = CommittedWrites(trace);
    EXPECT_LE(traced.size(), full.size());
    EXPECT_TRUE(traced.size() <= full.size() &&
                std::equal(traced.begin(), traced.end(), full.begin()))
        << "the runs repeat";
    // The save holds some prefix of the writes, at least as long as the trace's.
    const std::vector<size_t> prefixes = PrefixesGiving(stored, start, full);
    const bool matched = !prefixes.empty() && prefixes.back() >= traced.size();
    outcome.lost = !matched;
    EXPECT_TRUE(matched) << "the save is behind its trace or holds writes no run made";
    return outcome;
  }

  fs::path root_;
};

// The binary is killed with SIGKILL at random moments of a first launch and of play. Each time
// the save must open as it is, pass SQLite's integrity check and hold exactly what some prefix
// of the same seed's unkilled run committed, no less than the killed run's trace says it did.
TEST_F(CrashTrial, KilledRunsLeaveASaveThatOpensAndLosesNoCommittedWrite) {
  const std::string played = "--data-dir '" + (root_ / "played").string() + "' ";
  ASSERT_EQ(BinaryRunner::Run(played + "--headless --autoplay --seed 3 --seconds 30").status, 0);
  ASSERT_EQ(BinaryRunner::Run(played + "settings set TotalCoins int 100000").status, 0);
  const Values start = Stored(root_ / "played");
  // In the garage: every main-weapon step, then every armour step.
  const fs::path purchases = root_ / "purchases.txt";
  {
    std::ofstream script(purchases);
    script
        << "3 click LetsGo\n4 click CloseAd\n5 click OnUpgradeCarPressed\n7 click OnWeaponClick\n";
    for (int i = 0; i < 9; ++i) script << 10 + 75 * i << " click UpgradeMainWeapon\n";
    script << "700 click OnArmorClick\n";
    for (int i = 0; i < 9; ++i) script << 710 + 75 * i << " click UpgradeArmor\n";
  }
  const std::vector<Scenario> scenarios = {
      {"first launch", "--autoplay ", false, 120},
      {"menu and play", "--autoplay ", true, 1000},
      {"a run", "--autoplay --scene Play ", true, 1000},
      {"purchases", "--replay '" + purchases.string() + "' ", true, 300}};
  // One worker per scenario: the trials of a scenario run one after another.
  std::vector<Outcome> outcomes(Kills());
  std::vector<std::thread> workers;
  for (size_t s = 0; s < scenarios.size(); ++s) {
    workers.emplace_back([&, s] {
      const Scenario& scenario = scenarios[s];
      const std::vector<Write> full = Reference(scenario);
      std::mt19937 random(2024 + s);
      std::uniform_int_distribution<int> delay(0, scenario.maxDelayMs);
      for (size_t trial = s; trial < outcomes.size(); trial += scenarios.size()) {
        outcomes[trial] =
            Trial(int(trial), scenario, full, delay(random), scenario.played ? start : Values{});
      }
    });
  }
  for (auto& worker : workers) worker.join();
  int opened = 0, lost = 0;
  for (const Outcome& outcome : outcomes) {
    opened += outcome.opened;
    lost += outcome.lost;
  }
  std::cout << "crash trial: " << outcomes.size() << " kills, " << opened << " saves opened, "
            << lost << " with writes lost\n";
}

// The game run under strace, which kills it as it enters its sync number killAt (SQLite syncs
// with fdatasync; 0: never), and writes the syncs it made to syncLog, one a line. A sanitized game
// cannot look for leaks while it is traced.
testing_support::BinaryResult Traced(const std::string& args, int killAt,
                                     const fs::path& syncLog = "/dev/null") {
  std::string strace = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -qq -o '" +
                       syncLog.string() + "' -e trace=fdatasync ";
  if (killAt > 0) strace += "-e inject=fdatasync:signal=KILL:when=" + std::to_string(killAt);
  return BinaryRunner::Run(args, strace);
}

// The game is killed at each sync in turn of a run up to its first results, which level up: every
// save it leaves holds either none of the results and their rewards or all of them.
TEST_F(CrashTrial, AKillAtAnySyncOfAGameOverWithALevelUpLeavesAllOfItOrNone) {
  if (BinaryRunner::Shell("strace -o /dev/null true").status != 0) {
    GTEST_SKIP() << "strace cannot trace here (scripts/install-deps installs it; the system must "
                    "allow ptrace)";
  }
  auto game = [&](const std::string& name, const std::string& length) {
    return "--data-dir '" + (root_ / name).string() + "' --headless --autoplay --seed 3 " + length +
           " --trace '" + (root_ / (name + ".jsonl")).string() + "'";
  };
  ASSERT_EQ(BinaryRunner::Run(game("search", "--seconds 120")).status, 0);
  std::vector<int> frames;
  const std::vector<Write> searched = CommittedWrites(root_ / "search.jsonl", &frames);
  // The defaults, written in the first frame, hold a Level too.
  size_t levelUp = 0;
  while (levelUp < searched.size() && (searched[levelUp].first != "Level" || frames[levelUp] == 0))
    ++levelUp;
  ASSERT_LT(levelUp, searched.size()) << "the run never levelled up";
  const int resultsFrame = frames[levelUp];
  const std::string untilResults = "--frames " + std::to_string(resultsFrame + 1);

  const fs::path syncLog = root_ / "syncs.txt";
  ASSERT_EQ(Traced(game("reference", untilResults), 0, syncLog).status, 0);
  // One line a sync; strace also logs signals (a desktop's bus helper that SDL starts and that
  // exits), which are no syncs.
  int syncs = 0;
  std::ifstream log(syncLog);
  for (std::string line; std::getline(log, line);)
    syncs += line.find("fdatasync(") != std::string::npos;
  frames.clear();
  const std::vector<Write> full = CommittedWrites(root_ / "reference.jsonl", &frames);
  // The results are the writes of their frame: [first, end) of full.
  const size_t first = std::find(frames.begin(), frames.end(), resultsFrame) - frames.begin();
  const size_t end = std::find_if(frames.begin() + first, frames.end(),
                                  [&](int frame) { return frame != resultsFrame; }) -
                     frames.begin();
  ASSERT_LT(first, end) << "the unkilled run has no results";

  std::vector<int> before(syncs + 1), after(syncs + 1);
  std::vector<std::thread> workers;
  constexpr int kWorkers = 4;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&, w] {
      for (int n = 1 + w; n <= syncs; n += kWorkers) {
        SCOPED_TRACE("killed at sync " + std::to_string(n) + " of " + std::to_string(syncs));
        const std::string name = "kill" + std::to_string(n);
        EXPECT_NE(Traced(game(name, untilResults), n).status, 0) << "the game outlived the kill";
        if (!fs::exists(root_ / name / "settings.db")) {
          before[n] = 1;
          continue;
        }
        // Opening the save first plays back a journal the kill left.
        const Values stored = Stored(root_ / name);
        EXPECT_EQ(IntegrityCheck(root_ / name / "settings.db"), "ok");
        const std::vector<Write> traced = CommittedWrites(root_ / (name + ".jsonl"));
        const std::vector<size_t> prefixes = PrefixesGiving(stored, {}, full);
        for (size_t p : prefixes) {
          if (p < traced.size()) continue;  // the save is behind its trace
          before[n] = before[n] || p <= first;
          after[n] = after[n] || p >= end;
        }
        EXPECT_TRUE(before[n] || after[n])
            << "the save holds part of the results, or is no state of the run";
      }
    });
  }
  for (auto& worker : workers) worker.join();
  const int afterResults = int(std::count(after.begin(), after.end(), 1));
  EXPECT_GT(afterResults, 0) << "no kill came after the results";
  std::cout << "game over trial: " << syncs << " kills, " << afterResults
            << " saves with the results, the rest without\n";
}

}  // namespace
