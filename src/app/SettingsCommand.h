#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"

namespace app {

// `varrowdeck settings list | get KEY | set KEY int|float|string VALUE`, with args being the
// words after "settings". Returns the exit status: 0 done, 1 no such key, 2 bad arguments, among
// them a type other than the one the game stores the key with (nothing is written then), 3 the
// value could not be stored.
int RunSettingsCommand(engine::SettingsStore& store, const std::vector<std::string>& args,
                       std::ostream& out, std::ostream& err);

}  // namespace app
