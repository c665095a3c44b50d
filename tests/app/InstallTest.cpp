/*
 * Installs the built game with CMake into a prefix inside a scratch folder, checks the files laid
 * out there, and runs the game from that prefix. The fixture owns the scratch folder, which also
 * holds the working, config and data folders of the runs, and removes it at the end. The steps
 * build on each other: everything needs the install, and the edit that spoils the installed
 * settings has to come after the run that must succeed.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;

// `command -v` exits with 0 only when the shell can find the name, so a check whose tool is absent
// is skipped rather than failed. The name goes to the shell unquoted, so pass a plain command
// name.
bool Installed(const std::string& tool) {
  return BinaryRunner::Shell("command -v " + tool).status == 0;
}

// Single quotes make the shell take spaces and `$` in a path literally. The path must not contain
// a single quote itself.
std::string Quoted(const fs::path& path) {
  // Built up rather than with "'" + …, which g++ 12 warns of wrongly in release builds.
  std::string quoted(1, '\'');
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

class InstallTest : public testing::Test {
 protected:
  InstallTest() : dir(BinaryRunner::FreshDir("install")), prefix(dir / "prefix") {}
  ~InstallTest() override { fs::remove_all(dir); }

  // The installed game started from a folder of its own, away from the build.
  testing_support::BinaryResult RunInstalled() {
    fs::create_directories(dir / "elsewhere");
    // The variables are set for the game's process alone. The SDL drivers named here need no
    // display or sound device.
    return BinaryRunner::Shell("cd " + Quoted(dir / "elsewhere") +
                               " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                               "XDG_CONFIG_HOME=" +
                               Quoted(dir / "config") + " " +
                               Quoted(prefix / "bin" / "varrowdeck") +
                               " --headless --frames 5 --data-dir " + Quoted(dir / "data"));
  }

  // Has to stay declared before prefix: members are initialised in declaration order, and prefix
  // is built from dir.
  fs::path dir;
  fs::path prefix;
};

TEST_F(InstallTest, LaysOutADesktopGameThatRunsFromAnyFolder) {
  auto install = BinaryRunner::Shell(std::string("'") + CMAKE_COMMAND + "' --install '" +
                                     VARROWDECK_BUILD_DIR + "' --prefix " + Quoted(prefix));
  ASSERT_EQ(install.status, 0) << install.out << install.err;

  const std::string id = VARROWDECK_APP_ID;
  const fs::path desktop = prefix / "share" / "applications" / (id + ".desktop");
  const fs::path metainfo = prefix / "share" / "metainfo" / (id + ".metainfo.xml");
  for (const fs::path& file :
       {prefix / "bin" / "varrowdeck", prefix / "share" / "varrowdeck" / "varrowdeck.conf", desktop,
        metainfo}) {
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
  }
  for (int size : {48, 128, 256, 512}) {
    const std::string side = std::to_string(size);
    const fs::path icon =
        prefix / "share" / "icons" / "hicolor" / (side + "x" + side) / "apps" / (id + ".png");
    SDL_Surface* image = IMG_Load(icon.string().c_str());
    // Stops the test on a failed load, because the next lines read through the pointer.
    ASSERT_TRUE(image) << icon;
    EXPECT_EQ(image->w, size);
    EXPECT_EQ(image->h, size);
    SDL_FreeSurface(image);
  }
  if (Installed("desktop-file-validate")) {
    auto valid = BinaryRunner::Shell("desktop-file-validate " + Quoted(desktop));
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out + valid.err, "") << "warnings too";
  }
  if (Installed("appstreamcli")) {
    auto valid = BinaryRunner::Shell("appstreamcli validate --no-net " + Quoted(metainfo));
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
  }

  auto run = RunInstalled();
  EXPECT_EQ(run.status, 0) << run.err;
  // It reads the build settings installed with it: a bad one there stops it, by name.
  const fs::path conf = prefix / "share" / "varrowdeck" / "varrowdeck.conf";
  // The temporary stream is closed at the end of this statement, so the added line is in the file
  // before the game starts again.
  std::ofstream(conf, std::ios::app) << "videoSeconds = 999\n";
  auto refused = RunInstalled();
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find(conf.string()), std::string::npos) << refused.err;
}

}  // namespace
