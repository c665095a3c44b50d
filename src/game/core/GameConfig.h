#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/HouseAdService.h"

namespace engine {
class ConfigFile;
}

namespace game {

// What comes with the build rather than with the player's progress: the store pages, the ad
// network's id for this game and what the house ads promote. Read from the varrowdeck.conf that
// came with the binary, or the file given with --config; these defaults serve when there is none.
struct GameConfig {
  static constexpr const char* kFileName = "varrowdeck.conf";

  std::string storePage = "https://varrowdeck.example/store/varrowdeck";
  std::string siblingPage = "https://varrowdeck.example/store/orbit-outrun";
  std::string adGameId = "varrowdeck-desktop";
  std::string siblingName;   // empty: the house ads' own
  std::string siblingPitch;  // empty: the house ads' own
  bool videoAds = true;
  double videoSeconds = 5.0;

  // The defaults with the file's values over them; nullopt, and error set, for a value that
  // cannot be used.
  static std::optional<GameConfig> From(const engine::ConfigFile& file, const std::string& source,
                                        std::string& error);
  static std::optional<GameConfig> Load(const std::filesystem::path& path, std::string& error);
  // The varrowdeck.conf that came with the binary: beside it, or where it is installed; empty
  // when there is none.
  static std::filesystem::path Locate();

  // The configuration of this run, set by the launcher; the defaults until then.
  static const GameConfig& Current();
  static void SetCurrent(GameConfig config);

  engine::HouseAdService::Options HouseAds() const;
};

}  // namespace game
