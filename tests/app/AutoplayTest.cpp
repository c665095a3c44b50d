#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;

class AutoplayTest : public testing::Test {
 protected:
  AutoplayTest() : dir(BinaryRunner::FreshDir("autoplay")) {}
  ~AutoplayTest() override { fs::remove_all(dir); }

  std::string Save(const std::string& name, std::vector<std::string> settings = {}) {
    std::string save = "--data-dir '" + (dir / name).string() + "' ";
    settings.insert(settings.end(), {"CurrentCar int 1", "IsPlayTutorial string No"});
    for (const std::string& setting : settings) {
      EXPECT_EQ(BinaryRunner::Run(save + "settings set " + setting).status, 0);
    }
    return save;
  }
  std::string Stored(const std::string& save, const std::string& key) {
    return BinaryRunner::Run(save + "settings get " + key).out;
  }

  fs::path dir;
};

// The built-in driver plays to a game over and its results; replaying what it did with the same
// seed stores the same results.
TEST_F(AutoplayTest, RunEndsInStoredResultsThatAReplayRepeats) {
  std::string first = Save("first"), second = Save("second");
  fs::path recording = dir / "autoplay.txt";
  fs::path shot = dir / "results.png";
  const std::string run = "--headless --scene Play --seed 1 --seconds 90 ";
  auto played = BinaryRunner::Run(first + run + "--autoplay --record '" + recording.string() +
                                  "' --screenshot '" + shot.string() + "'");
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_NE(Stored(first, "HighScore"), "int\t0\n") << "a run ended and its score was stored";

  auto replayed = BinaryRunner::Run(second + run + "--replay '" + recording.string() + "'");
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(BinaryRunner::Run(second + "settings list").out,
            BinaryRunner::Run(first + "settings list").out);
}

// From the menu it confirms the welcome, plays, plays again on the results screen while keys
// last, goes home and finds play refused; it puts that panel away, waits for the key timer's
// key and plays on.
TEST_F(AutoplayTest, FromTheMenuItPlaysWhileKeysLastAndAgainWhenTheTimerBringsOne) {
  // Far from the next level, so no level-up refills the keys.
  std::string save = Save("menu", {"TotalKeys int 2", "Level int 5"});
  fs::path trace = dir / "menu.jsonl";
  auto played = BinaryRunner::Run(save + "--headless --seed 4 --seconds 260 --autoplay --trace '" +
                                  trace.string() + "'");
  ASSERT_EQ(played.status, 0) << played.err;
  std::stringstream events;
  events << std::ifstream(trace).rdbuf();
  const std::string text = events.str();
  const std::string playLoaded = "\"scene\",\"name\":\"Play\"";
  int runs = 0;
  for (size_t at = text.find(playLoaded); at != std::string::npos;
       at = text.find(playLoaded, at + 1))
    ++runs;
  EXPECT_EQ(runs, 3);
  const size_t refused = text.find("\"object\":\"keyBuysWhenPlayUnable\",\"value\":true");
  ASSERT_NE(refused, std::string::npos);
  const size_t putAway = text.find("\"object\":\"keyBuysWhenPlayUnable\",\"value\":false", refused);
  ASSERT_NE(putAway, std::string::npos);
  EXPECT_NE(text.find("\"set\",\"key\":\"TotalKeys\",\"type\":\"int\",\"value\":1", putAway),
            std::string::npos)
      << "the key timer's key";
  EXPECT_NE(text.find(playLoaded, putAway), std::string::npos);
  EXPECT_EQ(Stored(save, "TotalKeys"), "int\t0\n");
  EXPECT_EQ(Stored(save, "IsMainTutorial"), "string\tNo\n");
  EXPECT_NE(Stored(save, "HighScore"), "int\t0\n");
}

}  // namespace
