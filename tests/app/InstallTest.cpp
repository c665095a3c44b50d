/*
 * Checks what `cmake --install` lays out under a scratch prefix, then starts the installed binary
 * from there. Each test installs first, checks the files in place, and finishes with
 * ExpectRunsWithItsSettings, which spoils the installed conf file, so a check that needs that file
 * whole has to come before it. The prefix, the working folder and the game's config and data share
 * one fresh folder, which is deleted with the fixture.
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

// `command -v` exits with 0 only when the shell finds the tool, so checks by optional validators
// are passed over where those are not installed.
bool Installed(const std::string& tool) {
  return BinaryRunner::Shell("command -v " + tool).status == 0;
}

// Single quotes keep spaces and `$` from the shell. The path must hold no single quote, which
// would end the quoting.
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

  // cmake --install of the build, of one component when one is named.
  void Install(const std::string& component = "") {
    // With no component the option is left out, and cmake installs whatever is not marked
    // EXCLUDE_FROM_ALL.
    auto install = BinaryRunner::Shell(std::string("'") + CMAKE_COMMAND + "' --install '" +
                                       VARROWDECK_BUILD_DIR + "' --prefix " + Quoted(prefix) +
                                       (component.empty() ? "" : " --component " + component));
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to end the test too.
    ASSERT_EQ(install.status, 0) << install.out << install.err;
  }

  // The installed game started from a folder of its own, away from the build.
  testing_support::BinaryResult RunInstalled(const fs::path& binary) {
    fs::create_directories(dir / "elsewhere");
    // The offscreen and dummy drivers need no display or sound card, and the config and data
    // folders keep the run off the user's own files.
    return BinaryRunner::Shell("cd " + Quoted(dir / "elsewhere") +
                               " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                               "XDG_CONFIG_HOME=" +
                               Quoted(dir / "config") + " " + Quoted(binary) +
                               " --headless --frames 5 --data-dir " + Quoted(dir / "data"));
  }

  // It runs, and reads the build settings installed with it: a bad one there stops it, by name.
  void ExpectRunsWithItsSettings(const fs::path& binary) {
    auto run = RunInstalled(binary);
    EXPECT_EQ(run.status, 0) << run.err;
    const fs::path conf = prefix / "share" / "varrowdeck" / "varrowdeck.conf";
    // The temporary stream closes at the end of this statement, so the line is in the file before
    // the second run starts.
    std::ofstream(conf, std::ios::app) << "videoSeconds = 999\n";
    auto refused = RunInstalled(binary);
    EXPECT_EQ(refused.status, 2);
    // The path lies under the prefix, so finding it in the error shows that the installed conf was
    // read, not one in the build.
    EXPECT_NE(refused.err.find(conf.string()), std::string::npos) << refused.err;
  }

  // Must stay declared before prefix, which is initialized from it.
  fs::path dir;
  fs::path prefix;
};

TEST_F(InstallTest, LaysOutADesktopGameThatRunsFromAnyFolder) {
  ASSERT_NO_FATAL_FAILURE(Install());

  const std::string id = VARROWDECK_APP_ID;
  const fs::path desktop = prefix / "share" / "applications" / (id + ".desktop");
  const fs::path metainfo = prefix / "share" / "metainfo" / (id + ".metainfo.xml");
  const fs::path manual = prefix / "share" / "man" / "man6" / "varrowdeck.6.gz";
  for (const fs::path& file :
       {prefix / "bin" / "varrowdeck", prefix / "share" / "varrowdeck" / "varrowdeck.conf", desktop,
        metainfo, manual, prefix / "share" / "doc" / "varrowdeck" / "copyright",
        prefix / "share" / "doc" / "varrowdeck" / "changelog.gz"}) {
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
  }
  // The games folder is the Debian package's alone.
  EXPECT_FALSE(fs::exists(prefix / "games"));
  for (int size : {48, 128, 256, 512}) {
    const std::string side = std::to_string(size);
    const fs::path icon =
        prefix / "share" / "icons" / "hicolor" / (side + "x" + side) / "apps" / (id + ".png");
    SDL_Surface* image = IMG_Load(icon.string().c_str());
    // Fatal, because the next lines dereference the image.
    ASSERT_TRUE(image) << icon;
    EXPECT_EQ(image->w, size);
    EXPECT_EQ(image->h, size);
    SDL_FreeSurface(image);
  }
  if (Installed("desktop-file-validate")) {
    auto valid = BinaryRunner::Shell("desktop-file-validate " + Quoted(desktop));
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
    // The validator can exit with 0 and still print warnings, so its output must be empty as well.
    EXPECT_EQ(valid.out + valid.err, "") << "warnings too";
  }
  if (Installed("appstreamcli")) {
    auto valid = BinaryRunner::Shell("appstreamcli validate --no-net " + Quoted(metainfo));
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
  }
  if (Installed("man")) {
    // `-l` reads this very file instead of searching the manual path, and MANWIDTH fixes the line
    // width.
    auto page = BinaryRunner::Shell("MANWIDTH=80 man --warnings -l " + Quoted(manual));
    EXPECT_EQ(page.status, 0) << page.err;
    EXPECT_EQ(page.err, "") << "groff warnings";
    EXPECT_NE(page.out.find("EXIT STATUS"), std::string::npos) << page.out;
  }

  ExpectRunsWithItsSettings(prefix / "bin" / "varrowdeck");
}

// What the Debian package holds (cpack installs these two components): the game in games/,
// where Debian keeps games, and nothing in bin/.
TEST_F(InstallTest, LaysOutTheDebianPackageWithTheGameInGames) {
  // "Unspecified" is the name CMake gives to install rules that set no component. Both installs
  // fill the same prefix.
  ASSERT_NO_FATAL_FAILURE(Install("Unspecified"));
  ASSERT_NO_FATAL_FAILURE(Install("debian"));

  EXPECT_TRUE(fs::is_regular_file(prefix / "games" / "varrowdeck"));
  EXPECT_FALSE(fs::exists(prefix / "bin"));
  for (const char* doc : {"copyright", "changelog.gz"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "doc" / "varrowdeck" / doc)) << doc;
  }
  EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "man" / "man6" / "varrowdeck.6.gz"));
  ExpectRunsWithItsSettings(prefix / "games" / "varrowdeck");
}

}  // namespace
