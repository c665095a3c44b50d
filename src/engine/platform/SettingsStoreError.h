#pragma once

#include <stdexcept>

namespace engine {

// The settings store cannot be used at all (its directory or file is unusable). The message is
// one line, fit to show the player.
class SettingsStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
