// The command line's verbs once parsed: opening the save with its lock, the settings and save-file
// commands, and the game itself, each answering with an exit status a script can test.

#include "app/Launcher.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/ExitStatus.h"
#include "app/SaveFileCommand.h"
#include "app/SettingsCommand.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DirectoryLock.h"
#include "engine/platform/SettingsStoreError.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "engine/render/ArtCache.h"
#include "game/art/IconArt.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/GameConfig.h"
#include "game/run/AutoPilot.h"
#include "game/run/DemoMode.h"
#include "game/scenes/GameScenes.h"
#include "game/state/HighScoreTable.h"

namespace app {

namespace {
constexpr const char* kAppFolder = "varrowdeck";
constexpr const char* kTitle = "Varrowdeck";

// The file given with --config, else the one that came with the binary if any, else defaults.
std::optional<game::GameConfig> LoadConfig(const LaunchOptions& options, std::string& error) {
  std::filesystem::path path = options.configPath;
  if (path.empty()) path = game::GameConfig::Locate();
  if (path.empty()) return game::GameConfig{};
  return game::GameConfig::Load(path, error);
}

std::filesystem::path PreferencesFile() {
  std::filesystem::path folder = engine::DataDirectory::ConfigHome(kAppFolder);
  return folder.empty() ? folder : folder / "preferences.conf";
}

// Writing a save while the game runs would be undone by the game's own copy of it, so the
// verbs that write wait for the game to close.
int RunSettings(engine::SqliteSettingsStore& store, const std::filesystem::path& dataDir,
                const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string verb = args.empty() ? "" : args[0];
  std::unique_ptr<engine::DirectoryLock> lock;
  if ((verb == "set" || verb == "restore") && !(lock = engine::DirectoryLock::TryTake(dataDir))) {
    err << "settings: the game is running and holds the save; nothing was stored\n";
    return kNotSaved;
  }
  if ((verb == "backup" || verb == "restore") && args.size() == 2) {
    return RunSaveFileCommand(store, verb, args[1], out, err);
  }
  return RunSettingsCommand(store, args, out, err);
}

// An output file must never be the save: opening it for writing would empty it.
bool OutputsSpareTheSave(const engine::AppOptions& app, const engine::SqliteSettingsStore& store,
                         std::ostream& err) {
  for (const auto& [flag, path] :
       {std::pair{"--trace", &app.tracePath}, std::pair{"--record", &app.recordPath},
        std::pair{"--screenshot", &app.screenshot}, std::pair{"--audio-out", &app.audioOut},
        std::pair{"--frame-stats", &app.frameStatsPath}}) {
    if (!path->empty() && store.IsStoreFile(*path)) {
      err << "varrowdeck: " << flag << " " << *path << " would overwrite the saved game\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int Launcher::Run(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  engine::Log::Init(options.verbose);
  std::string configError;
  std::optional<game::GameConfig> config = LoadConfig(options, configError);
  if (!config) {
    err << "varrowdeck: " << configError << "\n";
    return 2;
  }
  if (options.noVideoAds) config->videoAds = false;
  game::GameConfig::SetCurrent(*config);
  std::filesystem::path dataDir;
  std::unique_ptr<engine::SqliteSettingsStore> store;
  try {
    dataDir = engine::DataDirectory::Resolve(options.dataDir, kAppFolder);
    store = std::make_unique<engine::SqliteSettingsStore>(dataDir);
  } catch (const engine::SettingsStoreError& e) {
    err << "varrowdeck: " << e.what() << "\n";
    return 2;
  }
  std::optional<std::string> notice = store->RecoveryNotice();
  if (options.settingsCommand) {
    if (notice) err << "varrowdeck: " << *notice << "\n";
    return RunSettings(*store, dataDir, options.settingsArgs, out, err);
  }
  if (!OutputsSpareTheSave(options.app, *store, err)) return 2;
  // Appending leaves a file as it is; the recording itself starts it afresh.
  if (!options.app.audioOut.empty() && !std::ofstream(options.app.audioOut, std::ios::app)) {
    err << "varrowdeck: cannot write the audio file " << options.app.audioOut << "\n";
    return 2;
  }
  // Held until the game closes; a second copy of the game would undo this one's writes.
  auto lock = engine::DirectoryLock::TryTake(dataDir);
  if (!lock) {
    err << "varrowdeck: the save in " << dataDir.string() << " is in use by another program\n";
    return 2;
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
  appOptions.houseAds = config->HouseAds();
  appOptions.icon = game::IconArt::Icon;
  appOptions.preferencesPath = PreferencesFile();
  engine::ArtCache::UseFolder(engine::DataDirectory::CacheHome(kAppFolder));
  try {
    engine::App game(appOptions, std::move(store), seed);
    game::GameScenes::Register(game.engine());
    if (!appOptions.headless) game::SpriteLibrary::DrawRoadsAhead();
    game::AutoPilot::enabled = options.autoplay;
    // The autopilot plays from the menu at once: a demo would be in its way.
    game::DemoMode::enabled = !options.autoplay;
    game::BestRun::folder = dataDir;
    game::HighScoreTable::folder = dataDir;
    if (replay) game.SetReplay(std::move(*replay));
    if (notice) game.Notify(*notice);
    if (const auto& damaged = game.engine().preferences().notice()) game.Notify(*damaged);
    int status = game.Run();
    const engine::SettingsStore& saved = game.engine().savedSettings();
    if (!saved.Unsaved().empty()) {
      err << "varrowdeck: progress could not be saved (" << saved.SaveError() << "); "
          << saved.Unsaved().size() << " change(s) are lost\n";
      return kNotSaved;
    }
    return status;
  } catch (const std::runtime_error& e) {
    err << "varrowdeck: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace app
