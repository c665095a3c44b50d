#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from a file, a save or a command line as it may be shown on one line of a terminal or
// a log: a line break, a tab or a backslash is written \n, \t or \\, and every other control
// byte, control character or byte that is not part of valid UTF-8 as \xNN, so that no value
// can start a line of its own, move the cursor or pass for another field. Printable text is
// left as it is, and the escapes can be undone.
std::string Printable(std::string_view text);

}  // namespace engine
