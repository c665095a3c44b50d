#pragma once

#include "engine/platform/SettingsStoreError.h"

namespace engine {

// Another program holds the save's write lock: nothing was changed, and a later try may do.
class SaveLockedError : public SettingsStoreError {
 public:
  using SettingsStoreError::SettingsStoreError;
};

}  // namespace engine
