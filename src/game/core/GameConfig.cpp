/*
 * Turns a parsed settings file into a checked GameConfig. A table maps each key to a reader that
 * tests the text and stores it in one field; From starts with the struct's defaults and runs the
 * readers over the file's values. An unknown key only logs a warning, but the first unusable value
 * ends the reading and no configuration comes back. Slot holds the one configuration that Current
 * hands out and SetCurrent replaces.
 */
#include "game/core/GameConfig.h"

#include <SDL.h>

#include <charconv>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/ConfigFile.h"
#include "engine/platform/StorePage.h"

namespace game {

namespace {

constexpr double kMinVideoSeconds = 1.0;
constexpr double kMaxVideoSeconds = 30.0;

// Built with the defaults on first use, so Current works before SetCurrent is called. Current
// returns a reference to this object, so a later SetCurrent also changes what a kept reference
// shows.
GameConfig& Slot() {
  static GameConfig current;
  return current;
}

// Each reader stores its value and gives an error text for a value it cannot use.
using Reader = std::function<std::string(GameConfig&, const std::string&)>;

// The member pointer says which field to fill, so one checker serves both storePage and
// siblingPage.
Reader Page(std::string GameConfig::*field) {
  return [field](GameConfig& config, const std::string& value) -> std::string {
    if (!engine::StorePage::IsAllowed(value)) return "must be an https:// address";
    config.*field = value;
    return {};
  };
}

Reader Text(std::string GameConfig::*field) {
  return [field](GameConfig& config, const std::string& value) -> std::string {
    config.*field = value;
    return {};
  };
}

std::string ReadYesNo(GameConfig& config, const std::string& value) {
  if (value != "yes" && value != "no") return "must be yes or no";
  config.videoAds = value == "yes";
  return {};
}

std::string ReadSeconds(GameConfig& config, const std::string& value) {
  double seconds = 0.0;
  auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  // from_chars stops at the first character it cannot use: "5s" gives 5 but leaves end at the "s",
  // so the whole text was not a number and is refused.
  bool whole = failure == std::errc() && end == value.data() + value.size();
  if (!whole || seconds < kMinVideoSeconds || seconds > kMaxVideoSeconds) {
    return "must be a number of seconds from 1 to 30";
  }
  config.videoSeconds = seconds;
  return {};
}

const std::map<std::string, Reader>& Readers() {
  static const std::map<std::string, Reader> readers = {
      {"storePage", Page(&GameConfig::storePage)},
      {"siblingPage", Page(&GameConfig::siblingPage)},
      {"adGameId", Text(&GameConfig::adGameId)},
      {"siblingName", Text(&GameConfig::siblingName)},
      {"siblingPitch", Text(&GameConfig::siblingPitch)},
      {"videoAds", ReadYesNo},
      {"videoSeconds", ReadSeconds},
  };
  return readers;
}

}  // namespace

std::optional<GameConfig> GameConfig::From(const engine::ConfigFile& file,
                                           const std::string& source, std::string& error) {
  GameConfig config;
  for (const auto& [key, value] : file.values()) {
    auto reader = Readers().find(key);
    if (reader == Readers().end()) {
      engine::Log::Warn(source + ": unknown key " + key + " is ignored");
      continue;
    }
    // An empty text from the reader means success.
    if (std::string problem = reader->second(config, value); !problem.empty()) {
      error = source + ": " + key + " " + problem + ", not \"" + engine::Printable(value) + "\"";
      return std::nullopt;
    }
  }
  return config;
}

std::optional<GameConfig> GameConfig::Load(const std::filesystem::path& path, std::string& error) {
  std::optional<engine::ConfigFile> file = engine::ConfigFile::Load(path, error);
  if (!file) return std::nullopt;
  return From(*file, path.string(), error);
}

std::filesystem::path GameConfig::Locate() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  const std::filesystem::path folder(base);
  // The buffer from SDL belongs to the caller; folder already holds a copy of it.
  SDL_free(base);
  // Beside the binary in a build; bin/../share/varrowdeck once installed.
  for (const auto& path :
       {folder / kFileName, folder / ".." / "share" / "varrowdeck" / kFileName}) {
    // With an error code the test answers false instead of throwing, so a missing folder just
    // moves the search on.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) return path.lexically_normal();
  }
  return {};
}

const GameConfig& GameConfig::Current() { return Slot(); }

void GameConfig::SetCurrent(GameConfig config) { Slot() = std::move(config); }

engine::HouseAdService::Options GameConfig::HouseAds() const {
  engine::HouseAdService::Options options;
  if (!siblingName.empty()) options.promo.title = siblingName;
  if (!siblingPitch.empty()) options.promo.pitch = siblingPitch;
  options.promo.storePage = siblingPage;
  options.videosAvailable = videoAds;
  options.videoSeconds = videoSeconds;
  return options;
}

}  // namespace game
