#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/SettingsStore.h"

namespace game {

// The default of every settings key the game creates up front, in the order it writes them.
class SavedStateDefaults {
 public:
  using Entry = std::pair<std::string, engine::SettingValue>;

  static const std::vector<Entry>& Ordered();
  // The type ("int", "float" or "string") a key of the game is stored with, whether it has a
  // default or its owner creates it; nothing for a key the game does not know.
  static const char* TypeOf(const std::string& key);
  // Writes each default whose key is absent or unreadable, all in one transaction; stored
  // progress is never overwritten (a value stored as another type is kept when it converts).
  // Returns how many keys it wrote.
  static int WriteMissing(engine::SettingsStore& store);
};

}  // namespace game
