#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Runs the built game binary in a shell and keeps what it printed.
struct BinaryResult {
  int status = -1;
  std::string out;
  std::string err;
};

class BinaryRunner {
 public:
  // args are appended to the binary's path as shell words (the caller quotes them); environment
  // comes before it, such as "env -u SDL_VIDEODRIVER". The game runs on SDL's offscreen video
  // and dummy audio, with preferences of its own that last for the one run.
  static BinaryResult Run(const std::string& args, const std::string& environment = "");
  // Any shell command, such as a tool's.
  static BinaryResult Shell(const std::string& command);
  // A new, empty folder under the temp directory, removed by the caller.
  static std::filesystem::path FreshDir(const std::string& name);
};

}  // namespace testing_support
