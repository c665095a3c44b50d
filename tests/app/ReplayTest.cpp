#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ReplayTest : public testing::Test {
 protected:
  ReplayTest() : dir(BinaryRunner::FreshDir("replay")) {}
  ~ReplayTest() override { fs::remove_all(dir); }

  // A run in its own fresh save, so both runs start from the same state.
  testing_support::BinaryResult Run(const std::string& save, const std::string& args) {
    return BinaryRunner::Run("--data-dir '" + (dir / save).string() +
                             "' --headless --scene Play --seed 9 --frames 800 " + args);
  }

  fs::path dir;
};

// A session driven by a script is recorded; replaying the recording gives the same run.
TEST_F(ReplayTest, RecordedSessionReplaysToTheSameTrace) {
  std::ofstream(dir / "input.txt")
      << "# pause, change the music, resume, steer and fire until the tutorial is over\n"
         "30 key Escape down\n"
         "31 key Escape up\n"
         "40 value MusicSlider 6\n"
         "50 click OnResume\n"
         "60 press PlayerMovementSliderObj\n"
         "61 value PlayerMovementSliderObj 1.5\n"
         "780 release PlayerMovementSliderObj\n";
  fs::path recording = dir / "recorded.txt", first = dir / "first.jsonl",
           second = dir / "second.jsonl";
  auto recorded = Run("a", "--replay '" + (dir / "input.txt").string() + "' --record '" +
                               recording.string() + "' --trace '" + first.string() + "'");
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  std::string events = Slurp(recording);
  // Keys are kept as keys: what they lead to (here the pause) follows from them on replay.
  EXPECT_NE(events.find("30 key Escape down"), std::string::npos) << events;
  EXPECT_EQ(events.find("click OnPause"), std::string::npos) << events;
  EXPECT_NE(events.find("40 value MusicSlider 6"), std::string::npos) << events;

  auto replayed =
      Run("b", "--replay '" + recording.string() + "' --trace '" + second.string() + "'");
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  std::string trace = Slurp(first);
  EXPECT_EQ(Slurp(second), trace);
  EXPECT_NE(trace.find("{\"frame\":0,\"event\":\"scene\",\"name\":\"Play\"}"), std::string::npos);
  EXPECT_NE(trace.find("\"event\":\"set\",\"key\":\"Music\",\"type\":\"float\",\"value\":-35"),
            std::string::npos);
  EXPECT_NE(trace.find("\"event\":\"active\",\"object\":\"PausePanel\",\"value\":true"),
            std::string::npos);
  // The first run's tutorial takes 12 s; the distance counts after it.
  EXPECT_NE(trace.find("\"event\":\"text\",\"object\":\"DistanceCoverText\""), std::string::npos);
}

TEST_F(ReplayTest, BrokenReplayFileIsABadArgument) {
  std::ofstream(dir / "bad.txt") << "10 press\n";
  fs::create_directories(dir / "folder");
  for (const auto& [file, says] :
       {std::pair{dir / "bad.txt", "line 1"}, std::pair{dir / "folder", "is a folder"}}) {
    auto run = Run("c", "--replay '" + file.string() + "'");
    EXPECT_EQ(run.status, 2) << file;
    EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// A script that names what the game does not have still plays; each such name is logged once,
// with the line that first named it.
TEST_F(ReplayTest, UnknownObjectsAndKeysAreLoggedOnceWithTheirLine) {
  std::ofstream(dir / "odd.txt")
      << "# a control that is not there, twice, and a key no device has\n"
         "5 click NoSuchButton\n"
         "6 click NoSuchButton\n"
         "7 key Hyper_Q down\n"
         "8 key Hyper_Q up\n"
         "9 key Left_Shift down\n"
         "10 key PadA down\n"
         "11 value NoSuchSlider 2\n";
  auto run = Run("d", "--replay '" + (dir / "odd.txt").string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  auto count = [&run](const std::string& text) {
    size_t n = 0;
    for (size_t at = run.err.find(text); at != std::string::npos; at = run.err.find(text, at + 1)) {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(count("line 2: no control 'NoSuchButton'"), 1u) << run.err;
  EXPECT_EQ(count("NoSuchButton"), 1u) << run.err;
  EXPECT_EQ(count("line 4: no key is named 'Hyper Q'"), 1u) << run.err;
  EXPECT_EQ(count("Hyper Q"), 1u) << run.err;
  EXPECT_EQ(count("line 8: no control 'NoSuchSlider'"), 1u) << run.err;
  EXPECT_EQ(count("Shift"), 0u) << run.err;
  EXPECT_EQ(count("PadA"), 0u) << run.err;
}

}  // namespace
