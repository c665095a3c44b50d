#pragma once

#include <ostream>

#include "app/LaunchOptions.h"

namespace app {

// Opens the saved game and runs what the command line asked for.
class Launcher {
 public:
  static int Run(const LaunchOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace app
