#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/BinaryRunner.h"
#include "support/KeyTour.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;
using testing_support::KeyTourStep;

// The tour as a replay of key lines: each key goes when its step's wait is over, as the
// slowest wait of the tour in the engine may take. Returns the frame after the last step.
int WriteTour(const fs::path& path) {
  std::ofstream out(path);
  int frame = 0;
  for (const KeyTourStep& step : testing_support::kKeyTour) {
    frame += step.frames();
    if (step.key) {
      std::string key = step.key;
      std::replace(key.begin(), key.end(), ' ', '_');
      if (step.action != KeyTourStep::Action::kUp) out << frame << " key " << key << " down\n";
      if (step.action != KeyTourStep::Action::kDown) out << frame << " key " << key << " up\n";
    }
    ++frame;  // a frame passes after each step
  }
  return frame;
}

class KeyTourReplayTest : public testing::Test {
 protected:
  KeyTourReplayTest() : dir(BinaryRunner::FreshDir("keytour")) {}
  ~KeyTourReplayTest() override { fs::remove_all(dir); }

  std::string Stored(const std::string& key) {
    return BinaryRunner::Run(save + "settings get " + key).out;
  }

  fs::path dir;
  std::string save = "--data-dir '" + (dir / "save").string() + "' ";
};

// The built game played by key lines alone stores both runs and the drone bought with coins,
// and opens and closes the settings on the way.
TEST_F(KeyTourReplayTest, KeysAloneTakeTheGameFromTheMenuThroughTwoRunsToTheGarageAndSettings) {
  for (const auto& setting : testing_support::kKeyTourStore) {
    ASSERT_EQ(BinaryRunner::Run(save + "settings set " + setting.key + " " + setting.type + " " +
                                setting.value)
                  .status,
              0);
  }
  const fs::path tour = dir / "tour.txt", trace = dir / "tour.jsonl";
  const int frames = WriteTour(tour) + 60;
  auto played =
      BinaryRunner::Run(save + "--headless --seed 5 --frames " + std::to_string(frames) +
                        " --replay '" + tour.string() + "' --trace '" + trace.string() + "'");
  ASSERT_EQ(played.status, 0) << played.err;

  EXPECT_EQ(Stored("TotalKeys"), "int\t3\n") << "two runs, two keys";
  EXPECT_NE(Stored("HighScore"), "int\t0\n");
  EXPECT_EQ(Stored("DroneNumber1Upgraded"), "string\tYes\n");
  EXPECT_EQ(Stored("CurrentDrone"), "int\t1\n");

  std::stringstream events;
  events << std::ifstream(trace).rdbuf();
  const std::string text = events.str();
  auto after = [&text](const std::string& what, size_t from) {
    return from == std::string::npos ? from : text.find(what, from);
  };
  size_t at = 0;
  for (const char* scene : {"Main", "Play", "Play", "Main"}) {
    at = after(std::string("\"event\":\"scene\",\"name\":\"") + scene + "\"", at);
    EXPECT_NE(at, std::string::npos) << "scene " << scene;
  }
  at = after("\"key\":\"DroneNumber1Upgraded\",\"type\":\"string\",\"value\":\"Yes\"", at);
  ASSERT_NE(at, std::string::npos) << "the drone is bought after the runs";
  // Paid in coins: the balance stored with the purchase is the one before it less the price.
  const std::string coins = "\"key\":\"TotalCoins\",\"type\":\"int\",\"value\":";
  const size_t paid = text.rfind(coins, at);
  ASSERT_NE(paid, std::string::npos);
  const size_t before = text.rfind(coins, paid - 1);
  ASSERT_NE(before, std::string::npos);
  auto value = [&](size_t set) { return std::stoi(text.substr(set + coins.size())); };
  EXPECT_EQ(value(paid), value(before) - std::stoi(Stored("Drone1UpgradeAmount").substr(4)));
  at = after("\"object\":\"SettingsPanel\",\"value\":true", at);
  EXPECT_NE(at, std::string::npos) << "the settings open";
  EXPECT_NE(after("\"object\":\"SettingsPanel\",\"value\":false", at), std::string::npos)
      << "and close again";
}

}  // namespace
