#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where an application keeps its files, following the XDG base directory rules.
class DataDirectory {
 public:
  // overrideDir when given, else $XDG_DATA_HOME/appFolder, else $HOME/.local/share/appFolder.
  // Throws SettingsStoreError when none of them is set.
  static std::filesystem::path Resolve(const std::string& overrideDir,
                                       const std::string& appFolder);
  // $XDG_CONFIG_HOME/appFolder, else $HOME/.config/appFolder; empty when neither is set.
  static std::filesystem::path ConfigHome(const std::string& appFolder);
  // $XDG_CACHE_HOME/appFolder, else $HOME/.cache/appFolder; empty when neither is set.
  static std::filesystem::path CacheHome(const std::string& appFolder);
};

}  // namespace engine
