#include <gtest/gtest.h>

#include <sstream>

#include "app/SettingsCommand.h"
#include "engine/platform/MemorySettingsStore.h"

namespace app {
namespace {

using Values = std::map<std::string, engine::SettingValue>;

class SettingsCommandTest : public ::testing::Test {
 protected:
  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return RunSettingsCommand(store_, args, out_, err_);
  }
  // The error stream holds exactly one line.
  void ExpectOneLineError() const {
    std::string text = err_.str();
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
  store_.SetFloat("Z", -25.0f);
  EXPECT_EQ(Run({"list"}), 0);
  EXPECT_EQ(out_.str(), "Z\tfloat\t-25\na\tfloat\t5.2\nb\tint\t3\nc\tstring\thi there\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(SettingsCommandTest, GetPrintsTypeAndValueOrFailsForAnAbsentKey) {
  store_.SetInt("Coins", 40);
  EXPECT_EQ(Run({"get", "Coins"}), 0);
  EXPECT_EQ(out_.str(), "int\t40\n");

  EXPECT_EQ(Run({"get", "Missing"}), 1);
  EXPECT_EQ(out_.str(), "");
  ExpectOneLineError();
}

TEST_F(SettingsCommandTest, SetStoresWhatGetPrintsBack) {
  struct Case {
    std::string type;
    std::string text;
    engine::SettingValue value;
  };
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type + " " + c.text);
    EXPECT_EQ(Run({"set", "K", c.type, c.text}), 0);
    EXPECT_EQ(store_.All().at("K"), c.value);
    EXPECT_EQ(Run({"get", "K"}), 0);
    EXPECT_EQ(out_.str(), c.type + "\t" + c.text + "\n");
  }
}

TEST_F(SettingsCommandTest, SetRefusesBadTypesAndValuesAndWritesNothing) {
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
    EXPECT_EQ(store_.All(), (Values{{"K", std::string("old")}}));
  }
}

// A store whose file refuses every write, as a full disk would.
class RefusingStore : public engine::MemorySettingsStore {
 protected:
  bool Persist(const std::string&, const engine::SettingValue&) override {
    saveError_ = "the disk is full";
    return false;
  }
};

TEST(SettingsCommandWrite, AWriteThatIsNotStoredFails) {
  RefusingStore store;
  std::ostringstream out, err;
  EXPECT_EQ(RunSettingsCommand(store, {"set", "TotalCoins", "int", "5"}, out, err), 3);
  EXPECT_EQ(err.str(), "settings: 'TotalCoins' was not stored: the disk is full\n");
}

TEST_F(SettingsCommandTest, WrongVerbOrArgumentCountPrintsUsage) {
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
    EXPECT_EQ(err_.str().rfind("usage:", 0), 0u) << err_.str();
    EXPECT_EQ(out_.str(), "");
  }
  EXPECT_TRUE(store_.All().empty());
}

}  // namespace
}  // namespace app
