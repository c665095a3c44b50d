#pragma once

#include <sys/types.h>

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
  // and dummy audio, with preferences and drawn art of its own that last for the one run.
  static BinaryResult Run(const std::string& args, const std::string& environment = "");
  // Any shell command, such as a tool's.
  static BinaryResult Shell(const std::string& command);
  // Starts the binary without waiting for it, its output thrown away; returns its process id.
  static pid_t Start(const std::string& args);
  // Kills a started binary with SIGKILL, as a crash or a pulled plug would end it, and reaps it.
  static void Kill(pid_t pid);
  // Waits for a started binary to end and returns its exit status (-1 when killed).
  static int Wait(pid_t pid);
  // A new, empty folder under the temp directory, removed by the caller.
  static std::filesystem::path FreshDir(const std::string& name);
};

}  // namespace testing_support
