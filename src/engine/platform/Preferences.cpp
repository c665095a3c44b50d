/*
 * Keeps the preferences as text by key in memory and mirrors them to a file. The constructor loads
 * the file, the getters parse the text on each call, and the setters all end in Set, which saves
 * unless a batch is open and then calls the key's watchers. unsaved_ says that memory is ahead of
 * the file, and it stays set until a write succeeds.
 */
#include "engine/platform/Preferences.h"

#include <charconv>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/platform/ConfigFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kHeader =
    "# Preferences for this machine, rewritten when they change. Delete the file for the "
    "defaults.\n";
}  // namespace

Preferences::Preferences(fs::path path) : path_(std::move(path)) { Load(); }

void Preferences::Load() {
  std::error_code error;
  // A file that is not there is the normal first start: no values and no notice.
  if (!fs::exists(path_, error)) return;
  std::string reason;
  std::optional<ConfigFile> file = ConfigFile::Load(path_, reason);
  if (file) {
    values_ = file->values();
    return;
  }
  // Kept for the curious; the next save starts a fresh file.
  fs::path aside = path_.string() + ".damaged";
  // An older damaged copy makes way, so only the latest is kept. The rename then sets error
  // afresh, and the notice below tells whether the move worked.
  fs::remove_all(aside, error);
  fs::rename(path_, aside, error);
  notice_ = "The preferences could not be read (" + reason + "); the defaults are used" +
            (error ? "." : " and the old file was moved to " + aside.string() + ".");
  Log::Warn(*notice_);
}

std::optional<int> Preferences::GetInt(const std::string& key) const {
  std::optional<std::string> text = GetString(key);
  if (!text) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  auto [stop, error] = std::from_chars(text->data(), end, value);
  // The whole text must be the number: "12px" stops at the p and gives nothing, as does a value
  // too large for an int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<bool> Preferences::GetBool(const std::string& key) const {
  std::optional<std::string> text = GetString(key);
  // An absent key equals neither word and falls through to nothing.
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

std::optional<std::string> Preferences::GetString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, std::to_string(value)); }

void Preferences::SetBool(const std::string& key, bool value) { Set(key, value ? "yes" : "no"); }

void Preferences::SetString(const std::string& key, const std::string& value) {
  // One line a value, trimmed as the file reads it back.
  if (value.find_first_of("\r\n") != std::string::npos || value != ConfigFile::Trim(value)) {
    Log::Error("preferences: refusing a value for " + key + " that the file cannot hold");
    return;
  }
  Set(key, value);
}

void Preferences::Set(const std::string& key, const std::string& text) {
  auto it = values_.find(key);
  // Setting the same text again neither writes the file nor calls the watchers.
  if (it != values_.end() && it->second == text) return;
  values_[key] = text;
  unsaved_ = true;
  if (batchDepth_ == 0) Save();
  // Watchers run even when the write failed, and inside a batch they run before the file is
  // written.
  auto [first, last] = watchers_.equal_range(key);
  for (auto watcher = first; watcher != last; ++watcher) watcher->second();
}

void Preferences::Batch(const std::function<void()>& fn) {
  ++batchDepth_;
  fn();
  // With nested batches only the outermost one saves, and Save writes nothing if no value changed.
  if (--batchDepth_ == 0) Save();
}

void Preferences::Watch(const std::string& key, std::function<void()> onChange) {
  watchers_.emplace(key, std::move(onChange));
}

bool Preferences::Save() {
  // Without a path the values live in memory only, which counts as success.
  if (!unsaved_ || path_.empty()) return true;
  std::string text = kHeader;
  for (const auto& [key, value] : values_) text += key + " = " + value + '\n';
  if (!AtomicFile::Write(path_, text)) {
    Log::WarnOnce("preferences-write", "cannot write the preferences to " + path_.string());
    return false;
  }
  unsaved_ = false;
  return true;
}

}  // namespace engine
