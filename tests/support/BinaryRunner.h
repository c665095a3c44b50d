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
  // args are appended to the binary's path as shell words (the caller quotes them).
  static BinaryResult Run(const std::string& args);
  // A new, empty folder under the temp directory, removed by the caller.
  static std::filesystem::path FreshDir(const std::string& name);
};

}  // namespace testing_support
