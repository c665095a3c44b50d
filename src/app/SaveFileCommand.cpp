/*
 * Runs a backup or a restore of the saved game on the store it is given, reports the result on out
 * or err, and turns the store's exceptions into exit statuses.
 */
#include "app/SaveFileCommand.h"

#include "app/ExitStatus.h"
#include "engine/core/Printable.h"
#include "engine/platform/SaveLockedError.h"

namespace app {

int RunSaveFileCommand(engine::SqliteSettingsStore& store, const std::string& verb,
                       const std::string& file, std::ostream& out, std::ostream& err) {
  try {
    if (verb == "backup") {
      store.BackUpTo(file);
      out << "saved game copied to " << engine::Printable(file) << '\n';
    } else {
      // Every verb but "backup" ends up here, so callers must pass no word other than the two.
      std::filesystem::path aside = store.RestoreFrom(file);
      out << "saved game restored from " << engine::Printable(file)
          << "; the one it replaced is in " << engine::Printable(aside.string()) << '\n';
    }
    return 0;
  } catch (const engine::SaveLockedError& error) {
    err << "settings: " << error.what() << '\n';
    return kNotSaved;
  } catch (const engine::SettingsStoreError& error) {
    err << "settings: " << engine::Printable(error.what()) << '\n';
    return 2;
  }
}

}  // namespace app
