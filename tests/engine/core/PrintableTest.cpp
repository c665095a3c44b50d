#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Printable.h"

namespace engine {
namespace {

TEST(Printable, EscapesWhatCouldForgeALineAndKeepsTheRest) {
  struct Case {
    std::string text, shown;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"plain words, 100% (ok)", "plain words, 100% (ok)"},
      {"a\nTotalCoins\tint\t999999", "a\\nTotalCoins\\tint\\t999999"},
      {"back\\slash", "back\\\\slash"},
      {"cr\r", "cr\\x0d"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {"del\x7f", "del\\x7f"},
      // U+009B, which some terminals take for ESC [.
      {"c1\xc2\x9b", "c1\\xc2\\x9b"},
      // Letters of other scripts, and signs, pass.
      {"Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x9a\x97",
       "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x9a\x97"},
      // Not UTF-8: a stray continuation, a cut sequence, an overlong '\n', a surrogate, past
      // U+10FFFF. Each byte on its own, and what follows is read afresh.
      {"\x80x", "\\x80x"},
      {"\xe2\x82", "\\xe2\\x82"},
      {"\xc0\x8a", "\\xc0\\x8a"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xff\xc3\xa9", "\\xff\xc3\xa9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Printable(c.text), c.shown);
  }
}

}  // namespace
}  // namespace engine
