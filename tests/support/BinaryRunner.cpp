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
  fs::path dir =
      fs::temp_directory_path() / ("varrowdeck-test-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

BinaryResult BinaryRunner::Run(const std::string& args, const std::string& environment) {
  fs::path config = FreshDir("run-preferences");
  BinaryResult result =
      Shell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME='" + config.string() +
            "' " + environment + " '" + VARROWDECK_BINARY + "' " + args);
  fs::remove_all(config);
  return result;
}

BinaryResult BinaryRunner::Shell(const std::string& command) {
  fs::path scratch = FreshDir("io");
  fs::path out = scratch / "out", err = scratch / "err";
  std::string redirected = command + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
  int raw = std::system(redirected.c_str());
  BinaryResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = Slurp(out);
  result.err = Slurp(err);
  fs::remove_all(scratch);
  return result;
}

}  // namespace testing_support
