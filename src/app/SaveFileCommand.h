#pragma once

#include <ostream>
#include <string>

#include "engine/platform/SqliteSettingsStore.h"

namespace app {

// `varrowdeck settings backup FILE` and `settings restore FILE`. Returns the exit status
// (ExitStatus): kBadArgument when the file cannot be used, kNotSaved when another program holds
// the save; nothing is changed or left behind then.
int RunSaveFileCommand(engine::SqliteSettingsStore& store, const std::string& verb,
                       const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace app
