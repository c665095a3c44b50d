/*
 * Checks that Preferences keeps its file in step with its values and copes with files it cannot
 * use. A test usually changes values through one object and reads them through a second one built
 * on the same path, which sees only what reached the disk. A damaged file is moved aside with a
 * notice and leaves the defaults, while a failed write leaves the values in memory for a later
 * Save.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "support/BinaryRunner.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Binary mode puts the bytes on disk unchanged, and the temporary stream closes at the end of the
// statement, so the file is complete when the caller goes on.
void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class PreferencesTest : public testing::Test {
 protected:
  // The folder is named after the running test. The "varrowdeck" folder inside it is not made
  // here, so a first write has to create it.
  PreferencesTest()
      : dir(testing_support::BinaryRunner::FreshDir(
            testing::UnitTest::GetInstance()->current_test_info()->name())),
        file(dir / "varrowdeck" / "preferences.conf") {}
  ~PreferencesTest() override { fs::remove_all(dir); }

  fs::path dir;
  fs::path file;
};

TEST_F(PreferencesTest, ChangesReachTheFileAtOnceAndReadBackTyped) {
  {
    Preferences preferences(file);
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, nothing written";
    preferences.SetInt("window.x", -1200);
    EXPECT_EQ(Preferences(file).GetInt("window.x"), -1200) << "written before Set returns";
    preferences.Batch([&] {
      preferences.SetBool("window.fullscreen", true);
      preferences.SetString("keys.left", "Left Shift");
    });
  }
  Preferences again(file);
  EXPECT_EQ(again.GetInt("window.x"), -1200);
  EXPECT_EQ(again.GetBool("window.fullscreen"), true);
  EXPECT_EQ(again.GetString("keys.left"), "Left Shift");
  EXPECT_EQ(again.GetInt("window.y"), std::nullopt);
  EXPECT_EQ(again.GetBool("window.x"), std::nullopt) << "not a yes or no";
  EXPECT_FALSE(again.notice());
  // Only the file itself is left: the temporary one was renamed over it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(PreferencesTest, WatchersHearOfChangesOnly) {
  Preferences preferences;
  int heard = 0;
  // Of the next three writes one is heard: the second repeats the value and the third goes to
  // another key.
  preferences.Watch("window.fullscreen", [&] { ++heard; });
  preferences.SetBool("window.fullscreen", true);
  preferences.SetBool("window.fullscreen", true);
  preferences.SetInt("window.x", 3);
  EXPECT_EQ(heard, 1);
  preferences.SetBool("window.fullscreen", false);
  EXPECT_EQ(heard, 2);
}

TEST_F(PreferencesTest, ADamagedFileGivesTheDefaultsAndANoticeAndIsKeptAside) {
  struct Case {
    const char* name;
    std::string text;
    bool damaged;
    std::optional<int> width;  // what window.width then reads
  };
  // One malformed line discards the whole file, so a good width of 600 above it is lost too. A
  // well-formed line with an unusable value is no damage: it just reads as nothing. The length 16
  // keeps the zero bytes, at which a plain C string would end.
  const std::vector<Case> cases = {
      {"empty", "", false, std::nullopt},
      {"a value of another type", "window.width = wide\nwindow.x = 4\n", false, std::nullopt},
      {"a number cut short", "window.width = 12px\n", false, std::nullopt},
      {"a line without =", "window.width = 600\nwindow.x 40\n", true, std::nullopt},
      {"a missing key", "window.width = 600\n= 40\n", true, std::nullopt},
      {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true, std::nullopt},
      {"cut off mid-line", "window.width = 600\nwindow.hei", true, std::nullopt},
      {"fine", "# comment\nwindow.width = 600\n", false, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(file.parent_path());
    Write(file, c.text);
    Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("window.width"), c.width);
    EXPECT_EQ(preferences.notice().has_value(), c.damaged);
    const fs::path aside = file.string() + ".damaged";
    if (c.damaged) {
      EXPECT_NE(preferences.notice()->find(aside.string()), std::string::npos)
          << *preferences.notice();
      EXPECT_EQ(Slurp(aside), c.text);
      EXPECT_FALSE(fs::exists(file));
      // The move left the path free, so the next change starts a new file there.
      preferences.SetInt("window.width", 700);
      EXPECT_EQ(Preferences(file).GetInt("window.width"), 700);
    }
    // Takes the file and its damaged copy away together, so the next case starts with neither.
    fs::remove_all(file.parent_path());
  }
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsMovedAside) {
  fs::create_directories(file);
  Preferences preferences(file);
  ASSERT_TRUE(preferences.notice());
  EXPECT_TRUE(fs::is_directory(file.string() + ".damaged"));
  preferences.SetBool("window.fullscreen", true);
  EXPECT_EQ(Preferences(file).GetBool("window.fullscreen"), true);
}

TEST_F(PreferencesTest, AWriteThatFailsKeepsTheValuesAndIsTriedAgain) {
  // A plain file under the folder's name makes it impossible to create the folder, so each write
  // fails until that file is removed.
  Write(dir / "varrowdeck", "a file where the folder should be");
  Preferences preferences(file);
  preferences.SetInt("window.x", 5);
  EXPECT_EQ(preferences.GetInt("window.x"), 5);
  EXPECT_FALSE(preferences.Save());
  fs::remove(dir / "varrowdeck");
  EXPECT_TRUE(preferences.Save());
  EXPECT_EQ(Preferences(file).GetInt("window.x"), 5);
}

TEST_F(PreferencesTest, AValueTheFileCannotHoldIsRefused) {
  Preferences preferences(file);
  // Written as it stands, this value would add a second line that reads back as a window.x entry.
  // The leading space of the next one could not be told from the padding after "=".
  preferences.SetString("keys.left", "Left\nwindow.x = 9");
  preferences.SetString("keys.right", " Right");
  EXPECT_EQ(preferences.GetString("keys.left"), std::nullopt);
  EXPECT_EQ(preferences.GetString("keys.right"), std::nullopt);
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace engine
