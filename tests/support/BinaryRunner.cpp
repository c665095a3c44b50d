#include "support/BinaryRunner.h"

#include <sys/wait.h>
#include <unistd.h>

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
  fs::path dir = fs::temp_directory_path() /
                 ("varrowdeck-test-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

BinaryResult BinaryRunner::Run(const std::string& args) {
  fs::path scratch = FreshDir("io");
  fs::path out = scratch / "out", err = scratch / "err";
  std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") +
                        VARROWDECK_BINARY + "' " + args + " >'" + out.string() + "' 2>'" +
                        err.string() + "' </dev/null";
  int raw = std::system(command.c_str());
  BinaryResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = Slurp(out);
  result.err = Slurp(err);
  fs::remove_all(scratch);
  return result;
}

}  // namespace testing_support
