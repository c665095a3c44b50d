/*
 * Runs shell commands for tests and hands back their exit status and captured output. Run wraps
 * the game binary in a command line for Shell, which sends both output streams to scratch files
 * and reads them back once the command has ended. Start forks and returns at once instead, so its
 * process id must later go to Kill or Wait for the child to be reaped.
 */
#include "support/BinaryRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

namespace {
std::string Slurp(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

fs::path BinaryRunner::FreshDir(const std::string& name) {
  fs::path dir =
      fs::temp_directory_path() / ("varrowdeck-test-" + name + "-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left, so the folder really is empty.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

BinaryResult BinaryRunner::Run(const std::string& args, const std::string& environment) {
  // One folder a call: tests may run the binary from several threads at once.
  static std::atomic<int> calls{0};
  fs::path config = FreshDir("run-preferences" + std::to_string(calls++));
  BinaryResult result = Shell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME='" +
                              config.string() + "' XDG_CACHE_HOME='" + (config / "cache").string() +
                              "' " + environment + " '" + VARROWDECK_BINARY + "' " + args);
  fs::remove_all(config);
  return result;
}

BinaryResult BinaryRunner::Shell(const std::string& command) {
  static std::atomic<int> calls{0};
  fs::path scratch = FreshDir("io" + std::to_string(calls++));
  fs::path out = scratch / "out", err = scratch / "err";
  std::string redirected = command + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
  int raw = std::system(redirected.c_str());
  BinaryResult result;
  // A shell ended by a signal has no exit status and gives -1.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = Slurp(out);
  result.err = Slurp(err);
  fs::remove_all(scratch);
  return result;
}

pid_t BinaryRunner::Start(const std::string& args) {
  // With exec the game replaces the shell, so the id from fork is the game's own and SIGKILL
  // reaches it directly.
  std::string command =
      std::string("exec '") + VARROWDECK_BINARY + "' " + args + " >/dev/null 2>&1 </dev/null";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

void BinaryRunner::Kill(pid_t pid) {
  ::kill(pid, SIGKILL);
  Wait(pid);
}

int BinaryRunner::Wait(pid_t pid) {
  int raw = 0;
  if (::waitpid(pid, &raw, 0) != pid) return -1;
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace testing_support
