#include "engine/platform/LayeredSettingsStore.h"

namespace engine {

// The store below is not written while a layer lies over it, so a copy of it reads through.
LayeredSettingsStore::LayeredSettingsStore(const SettingsStore& below) { cache_ = below.All(); }

}  // namespace engine
