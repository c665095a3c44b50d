// The environment every test runs in, set before any test starts, for the test binary and for
// the game binaries it starts.

#include <cstdlib>

// Leaks that system libraries keep to the end are none of ours: the file names them.
#define VARROWDECK_LSAN_OPTIONS "suppressions=" VARROWDECK_SOURCE_DIR "/tests/sanitizers/lsan.supp"

// Read by LeakSanitizer as the process starts, before any environment is set.
extern "C" const char* __lsan_default_options() { return VARROWDECK_LSAN_OPTIONS; }

namespace {

// No window and no sound device, whatever the terminal has: tests that want a real driver ask
// for one. Games started by a test inherit all of this.
const bool kEnvironmentSet = [] {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::setenv("LSAN_OPTIONS", VARROWDECK_LSAN_OPTIONS, 0);
  return true;
}();

}  // namespace
