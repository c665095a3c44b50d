#pragma once

#include <ostream>
#include <string>

#include "engine/platform/SqliteSettingsStore.h"

namespace app {

// `varrowdeck settings backup FILE` and `settings restore FILE`. Returns the exit status: 0
// done, 2 the file cannot be used (nothing is changed then).
int RunSaveFileCommand(engine::SqliteSettingsStore& store, const std::string& verb,
                       const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace app
