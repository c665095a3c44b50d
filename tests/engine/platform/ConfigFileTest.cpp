/*
 * Feeds config text to the parser and checks either the whole key and value map or the exact error
 * text. A failed Parse or Load gives a result that tests false and puts its message in the
 * caller's error string, so the failing cases check both.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/ConfigFile.h"

namespace engine {
namespace {

TEST(ConfigFile, ReadsTrimmedKeysAndValuesAroundComments) {
  std::string error;
  auto file = ConfigFile::Parse(
      "# build settings\n"
      "\n"
      "  storePage =  https://varrowdeck.example/store?id=7&ref=menu#top  \r\n"
      "\t# indented comment\n"
      "adGameId=first\n"
      "adGameId = second\n"
      "futureKey = kept\n"
      "empty =\n",
      "test.conf", error);
  ASSERT_TRUE(file) << error;
  // The "\r" before the newline goes with the trailing blanks, the later adGameId wins, and the
  // "#" inside the storePage value stays: it opens a comment only at the start of a line, after
  // blanks.
  std::map<std::string, std::string> expected = {
      {"storePage", "https://varrowdeck.example/store?id=7&ref=menu#top"},
      {"adGameId", "second"},
      {"futureKey", "kept"},
      {"empty", ""},
  };
  EXPECT_EQ(file->values(), expected);
  EXPECT_EQ(file->Get("missing", "fallback"), "fallback");
}

TEST(ConfigFile, AMalformedLineIsNamedByItsNumber) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"a = 1\n\nstorePage https://x\n",
       "test.conf:3: expected key = value, got \"storePage https://x\""},
      {"# top\n = 3\n", "test.conf:2: a key is missing before \"=\""},
      {"store page = 1\n", "test.conf:1: \"store page\" is not a key (letters, digits, _ . -)"},
      // What the file holds is quoted escaped: a message stays one line of plain text.
      {"\x1b[2J\x07\xff\r\tx\n",
       "test.conf:1: expected key = value, got \"\\x1b[2J\\x07\\xff\\x0d\\tx\""},
      {"a\x1b]0;\\ = 1\n", "test.conf:1: \"a\\x1b]0;\\\\\" is not a key (letters, digits, _ . -)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ConfigFile::Parse(c.text, "test.conf", error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(ConfigFile, AFileThatCannotBeReadSaysWhich) {
  std::string error;
  EXPECT_FALSE(ConfigFile::Load("/nonexistent/varrowdeck.conf", error));
  EXPECT_EQ(error, "cannot read the config file /nonexistent/varrowdeck.conf");
}

}  // namespace
}  // namespace engine
