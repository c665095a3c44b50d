#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The player's preferences for this machine (window placement, controls), kept apart from the
// saved game in a file of `key = value` lines. Values are typed when read: a value that is absent
// or does not read as the asked type gives nothing, for the caller's default. Every change is
// written at once, atomically (a temporary file renamed over the old one); a write that failed is
// tried again by Save(). A damaged file never stops a start: it is moved aside and the defaults
// serve, with a notice.
class Preferences {
 public:
  // Kept in memory only: nothing is read or written.
  Preferences() = default;
  explicit Preferences(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  // What the player should be told about a damaged file, once.
  const std::optional<std::string>& notice() const { return notice_; }

  std::optional<int> GetInt(const std::string& key) const;
  std::optional<bool> GetBool(const std::string& key) const;  // "yes" or "no"
  std::optional<std::string> GetString(const std::string& key) const;

  void SetInt(const std::string& key, int value);
  void SetBool(const std::string& key, bool value);
  void SetString(const std::string& key, const std::string& value);
  // Runs fn with its changes written as one file at its end.
  void Batch(const std::function<void()>& fn);

  // Calls onChange after each change of key's value.
  void Watch(const std::string& key, std::function<void()> onChange);

  // Writes the values if a change has not reached the file yet. False when the write failed.
  bool Save();

 private:
  void Load();
  void Set(const std::string& key, const std::string& text);

  std::filesystem::path path_;
  std::map<std::string, std::string> values_;
  std::multimap<std::string, std::function<void()>> watchers_;
  std::optional<std::string> notice_;
  bool unsaved_ = false;
  int batchDepth_ = 0;
};

}  // namespace engine
