// The built binary as a player or a script starts it: the first start's defaults, kept progress,
// screenshots, kept art, bad arguments and the version.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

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

// The size of a saved picture and how many colours a coarse grid over it finds: a blank or
// single-colour frame has one. Nothing for a file that is not a picture.
struct Picture {
  int width = 0, height = 0;
  size_t colours = 0;
};
std::optional<Picture> Look(const fs::path& png) {
  SDL_Surface* image = IMG_Load(png.string().c_str());
  if (!image) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<uint32_t> colours;
  auto* pixels = static_cast<uint32_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; y += 37) {
    for (int x = 0; x < rgba->w; x += 37) colours.insert(pixels[y * (rgba->pitch / 4) + x]);
  }
  Picture picture{image->w, image->h, colours.size()};
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
  return picture;
}

TEST_F(BinaryTest, ScreenshotIsAPortraitPictureWithContent) {
  struct Case {
    const char* scene;
    const char* length;
  };
  for (Case c : {Case{"Main", "--frames 3"}, Case{"Effects", "--seconds 3"}}) {
    SCOPED_TRACE(c.scene);
    fs::path png = dir / (std::string(c.scene) + ".png");
    auto run = Game("--headless --scene " + std::string(c.scene) + " " + c.length +
                    " --screenshot '" + png.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    auto picture = Look(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);
    EXPECT_GT(picture->colours, 50u);
  }
}

// The title art is drawn at the first start and kept: later starts show the kept art, which is
// the drawn art, and a kept file cut short is drawn again and mended.
TEST_F(BinaryTest, TheKeptTitleArtShowsAsDrawnAndACutShortOneIsDrawnAgain) {
  const fs::path entry = dir / "cache" / "varrowdeck" / "title.art";
  int starts = 0;
  auto menu = [&] {
    // A fresh save each time, so that only the art can make the pictures differ.
    const fs::path save = dir / ("save" + std::to_string(++starts)), png = save / "menu.png";
    auto run = BinaryRunner::Run("--data-dir '" + save.string() +
                                     "' --headless --frames 2 --screenshot '" + png.string() + "'",
                                 "XDG_CACHE_HOME='" + (dir / "cache").string() + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    std::ifstream in(png, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string drawn = menu();
  ASSERT_FALSE(drawn.empty());
  ASSERT_TRUE(fs::exists(entry));
  const auto kept = fs::file_size(entry);
  const auto written = fs::last_write_time(entry);
  EXPECT_TRUE(menu() == drawn) << "the picture differs";
  EXPECT_EQ(fs::last_write_time(entry), written) << "read back, not drawn and written again";
  fs::resize_file(entry, kept / 2);
  EXPECT_TRUE(menu() == drawn) << "the picture differs";
  EXPECT_EQ(fs::file_size(entry), kept);
}

// F in the effects demonstration saves numbered pictures where the game was started, at twice
// the size of the window.
TEST_F(BinaryTest, EffectsScreenshotKeySavesNumberedPictures) {
  std::ofstream(dir / "keys.txt") << "5 key F down\n6 key F up\n9 key F down\n";
  const fs::path started = fs::current_path();
  fs::current_path(dir);
  auto run = Game("--headless --scene Effects --frames 12 --window 300x400 --replay keys.txt");
  fs::current_path(started);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* name : {"Image1.png", "Image2.png"}) {
    auto picture = Look(dir / name);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->width, 600);
    EXPECT_EQ(picture->height, 800);
  }
  EXPECT_FALSE(fs::exists(dir / "Image3.png"));
  EXPECT_EQ(Game("settings get ImageName").out, "int\t2\n");
}

TEST_F(BinaryTest, BadArgumentsGiveOneShortLineAndStatusTwo) {
  for (const char* args :
       {"--frames zero --headless", "--window 12x", "--scene Nowhere --headless",
        "--seconds 1 --frames 2 --headless", "--bogus", "settings set Level int notanumber",
        "settings fly", "--seconds -1 --headless", "--seconds 0 --headless",
        "--frames 0 --headless", "--frames 1.5 --headless", "settings set Level float 3.5"}) {
    auto run = Game(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(CountLines(run.err), 1) << args << ": " << run.err;
    EXPECT_LE(run.err.size(), 100u) << args << ": " << run.err;
  }
  EXPECT_EQ(Game("settings get Level").status, 4) << "nothing was stored";
}

// The words after `settings` are its own, a dash in front or not; its options may come after.
TEST_F(BinaryTest, SettingsTakeValuesThatStartWithADash) {
  struct Case {
    std::string key, rest;
    int status;
    std::string shown;  // by `get` once stored, else the error
  };
  const std::vector<Case> cases = {
      {"Music", "float -20", 0, "float\t-20\n"},
      {"Music", "float -.5", 0, "float\t-0.5\n"},
      {"Mine", "string -x --verbose", 0, "string\t-x\n"},
      {"Mine", "string --none", 0, "string\t--none\n"},
      {"Music", "float -inf", 2, "settings: a float must be a finite number, not '-inf'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    auto run = BinaryRunner::Run("settings set " + c.key + " " + c.rest + " --data-dir '" +
                                 dir.string() + "'");
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(c.status == 0 ? Game("settings get " + c.key).out : run.err, c.shown);
  }
}

TEST_F(BinaryTest, VersionIsTheBuildsOwn) {
  auto run = BinaryRunner::Run("--version");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "varrowdeck " VARROWDECK_VERSION "\n");
  EXPECT_TRUE(std::regex_match(run.out, std::regex("varrowdeck [0-9]+\\.[0-9]+\\.[0-9]+\n")));
}

// A game nobody can see is no use: without a display the game says so and how to run anyway.
TEST_F(BinaryTest, NoDisplayIsOneLineNamingHeadless) {
  // XDG_RUNTIME_DIR keeps the Wayland library from adding a line of its own.
  const std::string noDisplay =
      "XDG_RUNTIME_DIR='" + dir.string() + "' env -u DISPLAY -u WAYLAND_DISPLAY ";
  for (const std::string driver : {"-u SDL_VIDEODRIVER", "SDL_VIDEODRIVER=x11"}) {
    SCOPED_TRACE(driver);
    auto run =
        BinaryRunner::Run("--data-dir '" + dir.string() + "' --frames 2", noDisplay + driver);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(CountLines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
  }
  // Asked for by name, the offscreen driver still serves. (Its graphics libraries leave memory
  // behind that is none of ours.)
  auto offscreen = BinaryRunner::Run("--data-dir '" + dir.string() + "' --frames 2 --mute",
                                     noDisplay + "ASAN_OPTIONS=detect_leaks=0");
  EXPECT_EQ(offscreen.status, 0) << offscreen.err;
}

// --verbose names the renderer and what chose it: a driver named for the launch first, then the
// preference.
TEST_F(BinaryTest, TheRendererIsTheLaunchsThenThePreferencesAndTheLogSaysWhy) {
  struct Case {
    const char* environment;
    const char* preference;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"", "software", "drawing with SDL's software renderer: the preferences ask for it"},
      {"", "accelerated", " renderer: the preferences ask for it"},
      {"SDL_RENDER_DRIVER=software", "accelerated",
       "drawing with SDL's software renderer: SDL_RENDER_DRIVER=software names it"},
  };
  const fs::path config = dir / "config";
  fs::create_directories(config / "varrowdeck");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.environment) + " renderer = " + c.preference);
    std::ofstream(config / "varrowdeck" / "preferences.conf")
        << "renderer = " << c.preference << "\n";
    // The offscreen driver's graphics libraries leave memory behind that is none of ours.
    auto run = BinaryRunner::Run(
        "--data-dir '" + dir.string() + "' --frames 2 --mute --verbose",
        "ASAN_OPTIONS=detect_leaks=0 XDG_CONFIG_HOME='" + config.string() + "' " + c.environment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(c.logged), std::string::npos) << run.err;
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
  auto told = [](const std::string& err) {
    int times = 0;
    for (size_t at = err.find("corrupt-"); at != std::string::npos;
         at = err.find("corrupt-", at + 1))
      ++times;
    return times;
  };
  EXPECT_EQ(told(run.err), 1) << "said once: " << run.err;
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    kept += entry.path().filename().string().starts_with("settings.db.corrupt-");
  }
  EXPECT_EQ(kept, 1);
  EXPECT_NE(List().find("TotalCoins\tint\t100\n"), std::string::npos);

  std::ofstream(dir / "settings.db") << "damaged again";
  auto listed = Game("settings list");
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(told(listed.err), 1) << "said once: " << listed.err;
}

}  // namespace
