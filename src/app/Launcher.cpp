#include "app/Launcher.h"

#include <random>
#include <stdexcept>

#include "app/SettingsCommand.h"
#include "engine/platform/App.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStoreError.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "game/scenes/GameScenes.h"

namespace app {

namespace {
constexpr const char* kAppFolder = "varrowdeck";
constexpr const char* kTitle = "Varrowdeck";
}  // namespace

int Launcher::Run(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  engine::Log::Init(options.verbose);
  std::unique_ptr<engine::SqliteSettingsStore> store;
  try {
    store = std::make_unique<engine::SqliteSettingsStore>(
        engine::DataDirectory::Resolve(options.dataDir, kAppFolder));
  } catch (const engine::SettingsStoreError& e) {
    err << "varrowdeck: " << e.what() << "\n";
    return 2;
  }
  std::optional<std::string> notice = store->RecoveryNotice();
  if (options.settingsCommand) {
    if (notice) err << "varrowdeck: " << *notice << "\n";
    return RunSettingsCommand(*store, options.settingsArgs, out, err);
  }

  std::optional<engine::ReplayScript> replay;
  if (!options.replayPath.empty()) {
    std::string error;
    replay = engine::ReplayScript::Load(options.replayPath, error);
    if (!replay) {
      err << "varrowdeck: " << error << "\n";
      return 2;
    }
  }

  uint32_t seed = options.seedGiven ? options.seed : std::random_device{}();
  engine::AppOptions appOptions = options.app;
  appOptions.title = kTitle;
  try {
    engine::App game(appOptions, std::move(store), seed);
    game::GameScenes::Register(game.engine());
    if (replay) game.SetReplay(std::move(*replay));
    if (notice) game.Notify(*notice);
    return game.Run();
  } catch (const std::runtime_error& e) {
    err << "varrowdeck: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace app
