/*
 * Lists, reads and writes single settings for the command line. RunSettingsCommand picks a handler
 * by verb and word count, and List and Get print through PrintValue, so both show a value as its
 * type, a tab and its text. Set goes the other way: it checks the key and type, turns the text
 * into a typed value with ParseValue, and then asks the store whether the write went through.
 */
#include "app/SettingsCommand.h"

#include <cmath>
#include <optional>

#include "engine/core/WholeNumber.h"
#include "game/core/SavedStateDefaults.h"

namespace app {

namespace {

// One short line: TYPE is int, float or string.
constexpr const char* kUsage =
    "usage: varrowdeck settings list | get KEY | set KEY TYPE VALUE | backup FILE | restore FILE";

std::optional<engine::SettingValue> ParseValue(const std::string& type, const std::string& text) {
  if (type == "int") {
    // The test asks whether there is a result, not what it is, so a parsed 0 is returned too.
    if (auto value = engine::WholeNumber<int>(text)) return *value;
  } else if (type == "float") {
    // An infinity or NaN is refused like text that does not parse.
    if (auto value = engine::WholeNumber<float>(text); value && std::isfinite(*value))
      return *value;
  } else if (type == "string") {
    // Any text will do, so an empty VALUE gives an empty string, not a missing value.
    return text;
  }
  return std::nullopt;
}

void PrintValue(const engine::SettingValue& value, std::ostream& out) {
  out << engine::SettingTypeName(value) << '\t' << engine::SettingValueText(value) << '\n';
}

int List(const engine::SettingsStore& store, std::ostream& out) {
  for (const auto& [key, value] : store.All()) {
    out << key << '\t';
    PrintValue(value, out);
  }
  return 0;
}

int Get(const engine::SettingsStore& store, const std::string& key, std::ostream& out,
        std::ostream& err) {
  auto it = store.All().find(key);
  if (it == store.All().end()) {
    err << "settings: no key named '" << key << "'\n";
    return 1;
  }
  PrintValue(it->second, out);
  return 0;
}

int Set(engine::SettingsStore& store, const std::vector<std::string>& args, std::ostream& err) {
  const std::string& key = args[1];
  const std::string& type = args[2];
  // `list` prints one key a line, its fields split by tabs.
  if (key.find_first_of("\t\n\r") != std::string::npos) {
    err << "settings: a key cannot hold a tab or a line break\n";
    return 2;
  }
  if (type != "int" && type != "float" && type != "string") {
    err << "settings: unknown type '" << type << "' (use int, float or string)\n";
    return 2;
  }
  // The game reads each of its keys with one type; another would read as empty.
  if (const char* known = game::SavedStateDefaults::TypeOf(key); known && type != known) {
    err << "settings: '" << key << "' takes " << known << " values, not " << type << '\n';
    return 2;
  }
  auto value = ParseValue(type, args[3]);
  if (!value) {
    err << "settings: '" << args[3] << "' is not a valid " << type << '\n';
    return 2;
  }
  // All checks come before this, so a refused command leaves the store untouched. Whether the
  // write succeeded is read from Unsaved below.
  store.SetValue(key, *value);
  if (!store.Unsaved().empty()) {
    err << "settings: '" << key << "' was not stored: " << store.SaveError() << '\n';
    return 3;
  }
  return 0;
}

}  // namespace

int RunSettingsCommand(engine::SettingsStore& store, const std::vector<std::string>& args,
                       std::ostream& out, std::ostream& err) {
  const std::string verb = args.empty() ? "" : args[0];
  if (verb == "list" && args.size() == 1) return List(store, out);
  if (verb == "get" && args.size() == 2) return Get(store, args[1], out, err);
  // Exactly four words, because Set reads args[1] to args[3] without checking: `set volume int`
  // has three and gets the usage line with status 2.
  if (verb == "set" && args.size() == 4) return Set(store, args, err);
  err << kUsage << '\n';
  return 2;
}

}  // namespace app
