/*
 * Checks the game's configuration at two levels. The GameConfig tests work in-process:
 * ConfigFile::Parse reads the text, GameConfig::From checks the values, and HouseAds turns the
 * result into the advert service's options. The ConfigOptionTest fixture instead writes a file,
 * passes it to the built game with --config and looks at the exit status and the error output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/ConfigFile.h"
#include "game/core/GameConfig.h"
#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using game::GameConfig;
using testing_support::BinaryRunner;

TEST(GameConfig, TheFileBesideTheBinaryAgreesWithTheDefaults) {
  std::string error;
  auto shipped =
      GameConfig::Load(fs::path(VARROWDECK_BINARY).parent_path() / GameConfig::kFileName, error);
  // ASSERT rather than EXPECT, because the lines below dereference the result.
  ASSERT_TRUE(shipped) << error;
  GameConfig defaults;
  EXPECT_EQ(shipped->storePage, defaults.storePage);
  EXPECT_EQ(shipped->siblingPage, defaults.siblingPage);
  EXPECT_EQ(shipped->adGameId, defaults.adGameId);
  EXPECT_EQ(shipped->videoAds, defaults.videoAds);
  EXPECT_EQ(shipped->videoSeconds, defaults.videoSeconds);
}

// Each row is parsed as a whole file of one line, so a row's outcome cannot depend on another row.
// The refusals are compared word for word, including the file name handed in and the rejected
// value in quotes.
TEST(GameConfig, ValuesAreCheckedOneByOne) {
  struct Case {
    std::string line;
    std::string error;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"siblingPage = https://varrowdeck.example/other", ""},
      {"storePage = http://varrowdeck.example/store",
       "t.conf: storePage must be an https:// address, not \"http://varrowdeck.example/store\""},
      {"videoAds = no", ""},
      {"videoAds = maybe", "t.conf: videoAds must be yes or no, not \"maybe\""},
      {"videoSeconds = 2.5", ""},
      {"videoSeconds = 0",
       "t.conf: videoSeconds must be a number of seconds from 1 to 30, not \"0\""},
      {"videoSeconds = 5s",
       "t.conf: videoSeconds must be a number of seconds from 1 to 30, not \"5s\""},
      {"someday = later", ""},  // unknown keys are only logged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    auto file = engine::ConfigFile::Parse(c.line, "t.conf", error);
    // Parsing has to succeed even for the rows with bad values: "videoSeconds = 0" is well formed,
    // and it is From that refuses it.
    ASSERT_TRUE(file) << error;
    auto config = GameConfig::From(*file, "t.conf", error);
    EXPECT_EQ(config.has_value(), c.error.empty());
    // For an accepted row both sides are empty, so whatever error holds then is not compared.
    EXPECT_EQ(c.error.empty() ? "" : error, c.error);
  }
}

// The pitch is not set in the text, so it must stay at the Promo default. The promo's store page
// must come from siblingPage, not from the game's own storePage.
TEST(GameConfig, HouseAdsPromoteTheSiblingWithTheVideoSettings) {
  std::string error;
  auto file = engine::ConfigFile::Parse("videoAds = no\nvideoSeconds = 2.5\nsiblingName = NOVA\n",
                                        "t.conf", error);
  ASSERT_TRUE(file) << error;
  auto config = GameConfig::From(*file, "t.conf", error);
  ASSERT_TRUE(config) << error;
  engine::HouseAdService::Options ads = config->HouseAds();
  EXPECT_FALSE(ads.videosAvailable);
  EXPECT_EQ(ads.videoSeconds, 2.5);
  EXPECT_EQ(ads.promo.title, "NOVA");
  EXPECT_EQ(ads.promo.pitch, engine::HouseAdService::Promo{}.pitch);
  EXPECT_EQ(ads.promo.storePage, config->siblingPage);
}

class ConfigOptionTest : public testing::Test {
 protected:
  ConfigOptionTest() : dir(BinaryRunner::FreshDir("config")) {}
  ~ConfigOptionTest() override { fs::remove_all(dir); }

  testing_support::BinaryResult RunWith(const std::string& configText,
                                        const std::string& more = "") {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the game starts. Opening it truncates the file, so a second call in the same test
    // replaces the first text.
    std::ofstream(dir / "game.conf") << configText;
    return BinaryRunner::Run("--data-dir '" + dir.string() + "' --config '" +
                             (dir / "game.conf").string() + "' --headless --frames 2 " + more);
  }

  fs::path dir;
};

TEST_F(ConfigOptionTest, AnUnusableFileStopsTheGameWithOneLine) {
  // The first text has no equals sign. The second is well formed and its first line is fine, but
  // one http address is enough to stop the game.
  for (const char* text : {"storePage https://x\n", "adGameId = 1\nstorePage = http://x\n"}) {
    auto run = RunWith(text);
    EXPECT_EQ(run.status, 2) << text;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("game.conf"), std::string::npos) << run.err;
  }
  // A file named on the command line must exist: the game stops with status 2 instead of carrying
  // on with the defaults.
  auto missing = BinaryRunner::Run("--config '" + (dir / "none.conf").string() + "' --headless");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.conf"), std::string::npos) << missing.err;
}

// A file may set a single key, and --no-video-ads is accepted alongside --config.
TEST_F(ConfigOptionTest, AGoodFileRunsTheGame) {
  auto run = RunWith("adGameId = other\n", "--no-video-ads");
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
