#pragma once

#include <algorithm>
#include <climits>
#include <string>

#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Keys.h"

namespace game {

// A stored int as its reader uses it: within [least, most], whatever a damaged or edited save
// holds. The store keeps its value as it is.
inline int StoredInt(const std::string& key, int least, int most = INT_MAX) {
  return std::clamp(engine::Settings().GetInt(key), least, most);
}

// The player's level, 1 upward.
inline int StoredLevel() { return StoredInt(key::Level, 1); }

// An upgrade track's counter: 2 (nothing bought) to 11 (full).
inline int TrackCounter(const std::string& key) { return StoredInt(key, 2, 11); }

}  // namespace game
