/*
 * Parses replay scripts from string streams, first broken ones for their exact error and then a
 * good one for its events. A script turns into a list of events in line order, or into nothing and
 * a message.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/platform/ReplayScript.h"

namespace engine {
namespace {

// A broken script is refused whole, naming the first line that is wrong and why.
TEST(ReplayScriptTest, ABrokenScriptNamesItsFirstWrongLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"10 press\n", "line 1: expected <frame> <event> <object>"},
      {"x click Play\n", "line 1: expected <frame> <event> <object>"},
      {"-1 click Play\n", "line 1: expected <frame> <event> <object>"},
      {"# a note\n5 value Steer nan\n", "line 2: 'value' takes an object and a number"},
      {"5 key Space sideways\n", "line 1: 'key' takes a key name and down or up"},
      {"5 jump Play\n", "line 1: unknown event 'jump'"},
      {"5 key A down\n5 key A up\n3 click Play\n", "line 3: frames must not go back"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.script);
    std::string error;
    EXPECT_FALSE(ReplayScript::Parse(in, error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
  std::istringstream fine(
      "0 click Play # a comment\n\n5 key Left_Shift down\n5 value Steer -1.5\n");
  std::string error;
  auto script = ReplayScript::Parse(fine, error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events().size(), 3u);
  // An underscore in the script stands for a space, since spaces separate the fields.
  EXPECT_EQ(script->events()[1].name, "Left Shift");
  EXPECT_FLOAT_EQ(script->events()[2].value, -1.5f);
}

}  // namespace
}  // namespace engine
