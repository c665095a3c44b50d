#pragma once

#include <string>

#include "engine/core/Listeners.h"

namespace engine {

// Opens a store page in the player's browser. Only https addresses are opened. Headless runs
// and tests record the address instead of opening anything.
class StorePage {
 public:
  enum class Mode { kRecord, kBrowser };

  // Told of every page opened, in either mode (the trace listens here).
  static inline Listeners<const std::string&> onOpened;

  // Chosen once by the app; recording until then.
  static void SetMode(Mode mode) { mode_ = mode; }
  // False, with a log line, for an address that is refused or cannot be opened.
  static bool Open(const std::string& url);
  // The last address opened; empty before any.
  static const std::string& LastOpened() { return lastOpened_; }
  static bool IsAllowed(const std::string& url);

 private:
  static inline Mode mode_ = Mode::kRecord;
  static inline std::string lastOpened_;
};

}  // namespace engine
