/*
 * Checks that AtomicFile::Write either puts the whole new content in place or leaves the folder as
 * it was. Each test works in a temporary folder of its own, and compares both the bytes of the
 * files and the names in the folder, so a leftover temporary file would show up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "support/FolderFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing_support::Bytes;
using testing_support::Names;

class AtomicFileTest : public testing::Test {
 protected:
  // The process id and test name keep runs side by side apart; clearing the folder first removes
  // anything left under the same name.
  AtomicFileTest()
      : dir(fs::temp_directory_path() /
            ("varrowdeck-atomic-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir);
  }
  ~AtomicFileTest() override { fs::remove_all(dir); }

  fs::path dir;
};

TEST_F(AtomicFileTest, WritesTheWholeFileInAFolderItMakes) {
  std::string text(1 << 20, '\0');
  // The pattern repeats every 251 bytes, out of step with blocks sized in powers of two, so a lost
  // or swapped block changes the text.
  for (size_t i = 0; i < text.size(); ++i) text[i] = char(i * 7 % 251);
  for (AtomicFileOptions options : {AtomicFileOptions{}, AtomicFileOptions{.sync = false}}) {
    SCOPED_TRACE(options.sync);
    const fs::path file = dir / "deep" / "file.bin";
    ASSERT_TRUE(AtomicFile::Write(file, text, options));
    EXPECT_EQ(Bytes(file), text);
    ASSERT_TRUE(AtomicFile::Write(file, "shorter", options)) << "replaces by default";
    EXPECT_EQ(Bytes(file), "shorter");
    EXPECT_EQ(Names(dir / "deep"), std::vector<std::string>{"file.bin"});
  }
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  fs::create_directories(dir / "taken");
  std::ofstream(dir / "kept") << "old";
  struct Case {
    const char* what;
    fs::path path;
    AtomicFileOptions options;
  };
  // In the last case "kept" is a regular file, so no folder can exist at that path to hold
  // "inside".
  const std::vector<Case> cases = {
      {"a folder in the way", dir / "taken", {}},
      {"an existing file not to be replaced", dir / "kept", {.replace = false}},
      {"a folder that cannot be made", dir / "kept" / "inside", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Successful calls need not reset errno, so it is cleared to make sure the reason comes from
    // this Write.
    errno = 0;
    EXPECT_FALSE(AtomicFile::Write(c.path, "new", c.options));
    EXPECT_NE(errno, 0) << "says why";
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"kept", "taken"}));
    EXPECT_EQ(Bytes(dir / "kept"), "old");
    EXPECT_TRUE(fs::is_empty(dir / "taken"));
  }
  EXPECT_TRUE(AtomicFile::Write(dir / "fresh", "new", {.replace = false}));
  EXPECT_EQ(Bytes(dir / "fresh"), "new");
}

}  // namespace
}  // namespace engine
