#pragma once

#include <optional>
#include <ostream>

#include "app/LaunchOptions.h"

namespace app {

// Reads the binary's command line.
class CommandLine {
 public:
  // Fills options and returns nothing to go on, or the exit status to stop with: 0 after
  // --help, 2 after a one-line message for a bad argument.
  static std::optional<int> Parse(int argc, const char* const* argv, LaunchOptions& options,
                                  std::ostream& out, std::ostream& err);
};

}  // namespace app
