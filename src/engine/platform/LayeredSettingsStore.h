#pragma once

#include "engine/platform/MemorySettingsStore.h"

namespace engine {

// A throw-away layer over another store: it reads what that store held when the layer was made
// and keeps every write in memory, so that nothing of it reaches the store below.
class LayeredSettingsStore : public MemorySettingsStore {
 public:
  explicit LayeredSettingsStore(const SettingsStore& below);
};

}  // namespace engine
