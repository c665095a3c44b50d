#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;

class BinaryTest : public testing::Test {
 protected:
  BinaryTest()
      : dir(BinaryRunner::FreshDir(testing::UnitTest::GetInstance()->current_test_info()->name())) {
  }
  ~BinaryTest() override { fs::remove_all(dir); }

  testing_support::BinaryResult Game(const std::string& args) {
    return BinaryRunner::Run("--data-dir '" + dir.string() + "' " + args);
  }
  std::string List() { return Game("settings list").out; }

  fs::path dir;
};

int CountLines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

TEST_F(BinaryTest, FirstStartWritesEveryDefaultAndTheSecondChangesNothing) {
  auto run = Game("--headless --frames 5");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string first = List();
  EXPECT_NE(first.find("TotalCoins\tint\t100\n"), std::string::npos);
  EXPECT_NE(first.find("Music\tfloat\t-25\n"), std::string::npos);
  EXPECT_NE(first.find("Sensitivity\tfloat\t5.2\n"), std::string::npos);
  EXPECT_NE(first.find("CurrentBigEnemy\tstring\tTank1\n"), std::string::npos);
  EXPECT_NE(first.find("Car8UpgradedAmount\tint\t800\n"), std::string::npos);
  EXPECT_EQ(first.find("Car1UpgradedAmount"), std::string::npos);
  // Every line is key, type, value.
  std::regex row("[A-Za-z0-9]+\t(int|float|string)\t[^\t\n]*");
  std::istringstream lines(first);
  for (std::string line; std::getline(lines, line);)
    EXPECT_TRUE(std::regex_match(line, row)) << line;

  // The key timer stamps the menu's opening time at every start; nothing else changes.
  auto withoutStamp = [](const std::string& list) {
    return std::regex_replace(list, std::regex("Timeee\tstring\t[^\n]*\n"), "");
  };
  ASSERT_EQ(Game("--headless --frames 5").status, 0);
  EXPECT_EQ(withoutStamp(List()), withoutStamp(first));
}

TEST_F(BinaryTest, StoredProgressIsKept) {
  ASSERT_EQ(Game("settings set TotalCoins int 37").status, 0);
  ASSERT_EQ(Game("--headless --frames 2").status, 0);
  EXPECT_EQ(Game("settings get TotalCoins").out, "int\t37\n");
  EXPECT_NE(List().find("TotalKeys\tint\t5\n"), std::string::npos);
}

TEST_F(BinaryTest, ScreenshotIsAPortraitPictureWithContent) {
  fs::path png = dir / "shot.png";
  auto run = Game("--headless --frames 3 --screenshot '" + png.string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  SDL_Surface* image = IMG_Load(png.string().c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 1080);
  EXPECT_EQ(image->h, 1920);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  // Count distinct colours on a coarse grid: a blank or single-colour frame has one.
  std::set<uint32_t> colours;
  auto* pixels = static_cast<uint32_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; y += 37) {
    for (int x = 0; x < rgba->w; x += 37) colours.insert(pixels[y * (rgba->pitch / 4) + x]);
  }
  EXPECT_GT(colours.size(), 50u);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
}

TEST_F(BinaryTest, BadArgumentsGiveOneLineAndStatusTwo) {
  for (const char* args : {"--frames zero --headless", "--window 12x", "--scene Nowhere --headless",
                           "--seconds 1 --frames 2 --headless", "--bogus",
                           "settings set Level int notanumber", "settings fly"}) {
    auto run = Game(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(CountLines(run.err), 1) << args << ": " << run.err;
  }
}

TEST_F(BinaryTest, UnusableDataDirectoryIsAClearError) {
  std::ofstream(dir / "file") << "not a folder";
  auto run = BinaryRunner::Run("--data-dir '" + (dir / "file" / "sub").string() + "' --headless");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(CountLines(run.err), 1) << run.err;
  EXPECT_NE(run.err.find("sub"), std::string::npos) << run.err;
}

TEST_F(BinaryTest, DamagedSaveIsMovedAsideAndTheGameStarts) {
  std::ofstream(dir / "settings.db") << "this is not a database, just some bytes of junk";
  auto run = Game("--headless --frames 2");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("settings.db.corrupt-"), std::string::npos) << run.err;
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    kept += entry.path().filename().string().starts_with("settings.db.corrupt-");
  }
  EXPECT_EQ(kept, 1);
  EXPECT_NE(List().find("TotalCoins\tint\t100\n"), std::string::npos);
}

}  // namespace
