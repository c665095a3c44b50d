#pragma once

namespace app {

// What the binary's exit status says, as README.md lists it for scripts.
enum ExitStatus : int {
  kDone = 0,
  kCouldNotStart = 1,  // no window, screenshot not written
  kBadArgument = 2,    // or an unusable data directory
  kNotSaved = 3,       // progress, or a `settings` command's change, never reached the file
  kNoSuchKey = 4,      // `settings get` of a key the save does not hold
};

}  // namespace app
