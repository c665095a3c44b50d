#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;

class AutoplayTest : public testing::Test {
 protected:
  AutoplayTest() : dir(BinaryRunner::FreshDir("autoplay")) {}
  ~AutoplayTest() override { fs::remove_all(dir); }

  std::string Save(const std::string& name) {
    std::string save = "--data-dir '" + (dir / name).string() + "' ";
    for (const char* setting : {"CurrentCar int 1", "IsPlayTutorial string No"}) {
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

}  // namespace
