// The settings verbs of the binary: list, get and set, their output, the values and types they
// refuse, and a write that cannot be stored reported as a failure.

#include <gtest/gtest.h>

#include <sstream>

#include "app/SettingsCommand.h"
#include "engine/platform/MemorySettingsStore.h"

namespace app {
namespace {

using Values = std::map<std::string, engine::SettingValue>;

// Calls RunSettingsCommand directly on a store in memory, so these tests start no binary and touch
// no save file.
class SettingsCommandTest : public ::testing::Test {
 protected:
  int Run(const std::vector<std::string>& args) {
    // Only the streams are emptied. The store keeps what earlier commands wrote, so a test can set
    // a value and then get it, while each output check sees the last command alone.
    out_.str("");
    err_.str("");
    return RunSettingsCommand(store_, args, out_, err_);
  }
  // The error stream holds exactly one line.
  void ExpectOneLineError() const {
    std::string text = err_.str();
    // Needed before the next check: for an empty text, size() - 1 wraps round to npos, which is
    // also what find returns, and the comparison would pass. For "ab\n" the first line break is at
    // 2 and the size is 3, so it is one ended line.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
  }

  engine::MemorySettingsStore store_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(SettingsCommandTest, ListPrintsTabSeparatedLinesSortedByKey) {
  EXPECT_EQ(Run({"list"}), 0);
  EXPECT_EQ(out_.str(), "");

  store_.SetInt("b", 3);
  store_.SetFloat("a", 5.2f);
  store_.SetString("c", "hi there");
  // Keys sort by byte value, so "Z" (0x5A) is listed before "a" (0x61), although it is stored
  // last.
  store_.SetFloat("Z", -25.0f);
  EXPECT_EQ(Run({"list"}), 0);
  EXPECT_EQ(out_.str(), "Z\tfloat\t-25\na\tfloat\t5.2\nb\tint\t3\nc\tstring\thi there\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(SettingsCommandTest, GetPrintsTypeAndValueOrFailsForAnAbsentKey) {
  store_.SetInt("Coins", 40);
  EXPECT_EQ(Run({"get", "Coins"}), 0);
  EXPECT_EQ(out_.str(), "int\t40\n");

  // Its own status: a script can tell an absent key from a mistyped command (2).
  EXPECT_EQ(Run({"get", "Missing"}), 4);
  EXPECT_EQ(out_.str(), "");
  ExpectOneLineError();
}

// A value is stored as given, but shown escaped: it cannot forge a line of the listing, nor
// reach the terminal as control characters.
TEST_F(SettingsCommandTest, ListAndGetShowEveryValueOnItsOwnLine) {
  // Printed raw, this value would end its line after "a" and add a second one that reads as a
  // TotalCoins entry of 999999.
  const std::string forged = "a\nTotalCoins\tint\t999999";
  const std::string shown = "a\\nTotalCoins\\tint\\t999999";
  EXPECT_EQ(Run({"set", "K", "string", forged}), 0);
  // Keys are escaped like values. The backslash is doubled in the output, so a real line break,
  // shown as \n, differs from a stored backslash followed by n.
  EXPECT_EQ(Run({"set", "Title\x1b]0;x", "string", "\x1b[2J\\"}), 0);
  EXPECT_EQ(store_.All().at("K"), engine::SettingValue(forged));
  EXPECT_EQ(Run({"list"}), 0);
  EXPECT_EQ(out_.str(), "K\tstring\t" + shown + "\nTitle\\x1b]0;x\tstring\t\\x1b[2J\\\\\n");
  EXPECT_EQ(Run({"get", "K"}), 0);
  EXPECT_EQ(out_.str(), "string\t" + shown + "\n");

  // Messages show what they quote the same way.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"get", "no\x1bkey"},
                                               {"set", "K", "int\x07", "1"},
                                               {"set", "K", "int", "1\x1b[A"},
                                               {"set", "Level", "string\x9b", "1"}}) {
    // The four commands fail in different places: an absent key, an unknown type, a bad number and
    // another unknown type. Each message quotes the text it was given.
    Run(args);
    ExpectOneLineError();
    // The last character is cut off because it is the message's own line break, which is below
    // 0x20.
    for (unsigned char c : err_.str().substr(0, err_.str().size() - 1))
      EXPECT_GE(c, 0x20) << err_.str();
  }
}

TEST_F(SettingsCommandTest, SetRefusesAnEmptyKeyAndANumberThatIsNotFinite) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // The second case has an empty value too, but the key alone is the reason for refusal: an empty
  // string is a valid value.
  const std::vector<Case> cases = {
      {{"set", "", "int", "1"}, "settings: a key cannot be empty\n"},
      {{"set", "", "string", ""}, "settings: a key cannot be empty\n"},
      {{"set", "Music", "float", "-inf"},
       "settings: a float must be a finite number, not '-inf'\n"},
      {{"set", "Music", "float", "nan"}, "settings: a float must be a finite number, not 'nan'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Run(c.args), 2);
    EXPECT_EQ(err_.str(), c.error);
  }
  // One look after the loop is enough, since a write by any of the cases would still be there.
  EXPECT_TRUE(store_.All().empty());
}

TEST_F(SettingsCommandTest, SetStoresWhatGetPrintsBack) {
  struct Case {
    std::string type;
    std::string text;
    engine::SettingValue value;
  };
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
  // negated literal would have a wider type. 3.4028235e+38 is the largest finite float.
  const std::vector<Case> cases = {
      {"int", "-2147483648", -2147483647 - 1},
      {"int", "2147483647", 2147483647},
      {"float", "5.2", 5.2f},
      {"float", "-25", -25.0f},
      {"float", "0.001", 0.001f},
      {"float", "3.4028235e+38", 3.4028235e38f},
      {"string", "", std::string()},
      {"string", "two words", std::string("two words")},
      {"string", "12", std::string("12")},
  };
  // Every round reuses the key K, so the value is also replaced by one of another type, as from
  // float to string.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type + " " + c.text);
    EXPECT_EQ(Run({"set", "K", c.type, c.text}), 0);
    EXPECT_EQ(store_.All().at("K"), c.value);
    EXPECT_EQ(Run({"get", "K"}), 0);
    EXPECT_EQ(out_.str(), c.type + "\t" + c.text + "\n");
  }
}

TEST_F(SettingsCommandTest, SetRefusesBadTypesAndValuesAndWritesNothing) {
  // 2147483648 is one above the largest int, and 1e39 is beyond the float range of about 3.4e38.
  // "12x", "5.2f" and "1,5" start as numbers but must be refused whole, and "INT" shows that type
  // names are case-sensitive.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"int", ""},       {"int", "12x"},   {"int", " 12"},   {"int", "2147483648"},
      {"int", "1.5"},    {"int", "0x10"},  {"int", "--1"},   {"float", ""},
      {"float", "abc"},  {"float", "inf"}, {"float", "nan"}, {"float", "1e39"},
      {"float", "5.2f"}, {"float", "1,5"}, {"bool", "1"},    {"INT", "1"},
      {"", "1"},
  };
  store_.SetString("K", "old");
  for (const auto& [type, text] : cases) {
    SCOPED_TRACE(type + " '" + text + "'");
    EXPECT_EQ(Run({"set", "K", type, text}), 2);
    ExpectOneLineError();
    // Comparing the whole store catches an overwritten K as well as an added key. The extra
    // parentheses keep the macro from splitting its arguments at commas inside the braces.
    EXPECT_EQ(store_.All(), (Values{{"K", std::string("old")}}));
  }
}

// The game reads each of its keys with one type, and `list` prints a key a line split by tabs.
TEST_F(SettingsCommandTest, SetRefusesAnotherTypeThanTheGamesAndKeysThatWouldBreakTheList) {
  struct Case {
    std::string key, type, text, refusal;
  };
  // The last field is a word the error must contain: the type the game uses for that key, or the
  // character that would break the listing. The keys with a tab or line break come with a valid
  // type and value, so only the key can be at fault.
  const std::vector<Case> cases = {
      {"Level", "float", "3.5", "int"},
      {"Level", "string", "3", "int"},
      {"Music", "int", "-20", "float"},
      {"CurrentPaint", "int", "2", "string"},
      {"Day", "float", "2", "int"},
      {"ImageName", "string", "4", "int"},
      {"PlayDate", "int", "1", "string"},
      {"Timeee", "float", "1", "string"},
      {"Ad1Shown", "int", "1", "string"},
      {"Ad12Shown", "int", "1", "string"},
      {"Le\tvel", "int", "3", "tab"},
      {"Level\n", "int", "3", "line break"},
      {"two\nlines", "string", "x", "line break"},
      {"cr\r", "string", "x", "line break"},
  };
  // Gives the refused Level cases a value to leave alone.
  store_.SetInt("Level", 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + c.type);
    EXPECT_EQ(Run({"set", c.key, c.type, c.text}), 2);
    ExpectOneLineError();
    EXPECT_NE(err_.str().find(c.refusal), std::string::npos) << err_.str();
    EXPECT_EQ(store_.All(), (Values{{"Level", 7}}));
  }
  // Their own types, and keys the game does not know, take any type.
  for (const Case& c : {Case{"Level", "int", "8", ""}, Case{"Music", "float", "-20", ""},
                        Case{"Ad01Shown", "int", "1", ""}, Case{"Mine", "float", "2.5", ""}}) {
    EXPECT_EQ(Run({"set", c.key, c.type, c.text}), 0) << c.key << ": " << err_.str();
  }
  // Level moves from 7 to 8 here. Ad01Shown is stored as an int although Ad1Shown must be a
  // string, so a number with a leading zero does not count as one of the game's keys.
  EXPECT_EQ(store_.All(),
            (Values{{"Level", 8}, {"Music", -20.0f}, {"Ad01Shown", 1}, {"Mine", 2.5f}}));
}

// A store whose file refuses every write, as a full disk would.
class RefusingStore : public engine::MemorySettingsStore {
 protected:
  // The reason left in saveError_ is what the command prints after "was not stored: ".
  bool Persist(const std::string&, const engine::SettingValue&) override {
    saveError_ = "the disk is full";
    return false;
  }
};

TEST(SettingsCommandWrite, AWriteThatIsNotStoredFails) {
  RefusingStore store;
  std::ostringstream out, err;
  // Status 3 sets a failed write apart from a refused command (2) and an absent key (4).
  EXPECT_EQ(RunSettingsCommand(store, {"set", "TotalCoins", "int", "5"}, out, err), 3);
  EXPECT_EQ(err.str(), "settings: 'TotalCoins' was not stored: the disk is full\n");
}

TEST_F(SettingsCommandTest, WrongVerbOrArgumentCountPrintsUsage) {
  // Covers no verb, an unknown verb, and each real verb with too many or too few arguments; set
  // needs exactly three after it.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"lst"},
      {"list", "x"},
      {"get"},
      {"get", "a", "b"},
      {"set", "K", "int"},
      {"set", "K", "int", "1", "2"},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(Run(args), 2);
    ExpectOneLineError();
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with "usage:".
    EXPECT_EQ(err_.str().rfind("usage:", 0), 0u) << err_.str();
    EXPECT_EQ(out_.str(), "");
  }
  EXPECT_TRUE(store_.All().empty());
}

}  // namespace
}  // namespace app
