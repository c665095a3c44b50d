/*
 * Carries out the backup and restore verbs on an open settings store, naming the files involved on
 * out; a SettingsStoreError becomes a message on err and status 2.
 */
#include "app/SaveFileCommand.h"

#include "engine/platform/SettingsStoreError.h"

namespace app {

int RunSaveFileCommand(engine::SqliteSettingsStore& store, const std::string& verb,
                       const std::string& file, std::ostream& out, std::ostream& err) {
  try {
    if (verb == "backup") {
      store.BackUpTo(file);
      out << "saved game copied to " << file << '\n';
    } else {
      // Every verb but backup ends up here, so callers must pass only those two.
      std::filesystem::path aside = store.RestoreFrom(file);
      out << "saved game restored from " << file << "; the one it replaced is in " << aside.string()
          << '\n';
    }
    return 0;
  } catch (const engine::SettingsStoreError& error) {
    err << "settings: " << error.what() << '\n';
    return 2;
  }
}

}  // namespace app
