#include "engine/platform/DataDirectory.h"

#include <cstdlib>

#include "engine/platform/SettingsStoreError.h"

namespace engine {

namespace {

// An unset and an empty variable mean the same to the XDG rules.
std::filesystem::path Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::string& overrideDir,
                                             const std::string& appFolder) {
  if (!overrideDir.empty()) return overrideDir;
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (auto xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / appFolder;
  if (auto home = Env("HOME"); !home.empty()) return home / ".local" / "share" / appFolder;
  throw SettingsStoreError("no data directory: neither XDG_DATA_HOME nor HOME is set");
}

std::filesystem::path DataDirectory::ConfigHome(const std::string& appFolder) {
  if (auto xdg = Env("XDG_CONFIG_HOME"); xdg.is_absolute()) return xdg / appFolder;
  if (auto home = Env("HOME"); !home.empty()) return home / ".config" / appFolder;
  return {};
}

std::filesystem::path DataDirectory::CacheHome(const std::string& appFolder) {
  if (auto xdg = Env("XDG_CACHE_HOME"); xdg.is_absolute()) return xdg / appFolder;
  if (auto home = Env("HOME"); !home.empty()) return home / ".cache" / appFolder;
  return {};
}

}  // namespace engine
