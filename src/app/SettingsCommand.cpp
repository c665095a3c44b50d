#include "app/SettingsCommand.h"

#include <cmath>
#include <optional>

#include "app/ExitStatus.h"
#include "engine/core/Printable.h"
#include "engine/core/WholeNumber.h"
#include "game/core/SavedStateDefaults.h"

namespace app {

namespace {

// One short line: TYPE is int, float or string.
constexpr const char* kUsage =
    "usage: varrowdeck settings list | get KEY | set KEY TYPE VALUE | backup FILE | restore FILE";

// Keys and values reach the terminal escaped, so that none can forge a line of the listing.
std::string Shown(const std::string& text) {
  std::string shown = "'";
  shown += engine::Printable(text);
  shown += '\'';
  return shown;
}

// Nothing, with why, for a value that the type cannot hold.
std::optional<engine::SettingValue> ParseValue(const std::string& type, const std::string& text,
                                               std::string& why) {
  if (type == "string") return text;
  if (type == "int") {
    if (auto value = engine::WholeNumber<int>(text)) return *value;
  } else if (auto value = engine::WholeNumber<float>(text)) {
    if (std::isfinite(*value)) return *value;
    why = "a float must be a finite number, not " + Shown(text);
    return std::nullopt;
  }
  why = Shown(text) + " is not a valid " + type;
  return std::nullopt;
}

void PrintValue(const engine::SettingValue& value, std::ostream& out) {
  out << engine::SettingTypeName(value) << '\t'
      << engine::Printable(engine::SettingValueText(value)) << '\n';
}

int List(const engine::SettingsStore& store, std::ostream& out) {
  for (const auto& [key, value] : store.All()) {
    out << engine::Printable(key) << '\t';
    PrintValue(value, out);
  }
  return 0;
}

int Get(const engine::SettingsStore& store, const std::string& key, std::ostream& out,
        std::ostream& err) {
  auto it = store.All().find(key);
  if (it == store.All().end()) {
    err << "settings: no key named " << Shown(key) << '\n';
    return kNoSuchKey;
  }
  PrintValue(it->second, out);
  return 0;
}

int Set(engine::SettingsStore& store, const std::vector<std::string>& args, std::ostream& err) {
  const std::string& key = args[1];
  const std::string& type = args[2];
  if (key.empty()) {
    err << "settings: a key cannot be empty\n";
    return 2;
  }
  // A key is a name to type back, not a field of its own in the listing.
  if (key.find_first_of("\t\n\r") != std::string::npos) {
    err << "settings: a key cannot hold a tab or a line break\n";
    return 2;
  }
  if (type != "int" && type != "float" && type != "string") {
    err << "settings: unknown type " << Shown(type) << " (use int, float or string)\n";
    return 2;
  }
  // The game reads each of its keys with one type; another would read as empty.
  if (const char* known = game::SavedStateDefaults::TypeOf(key); known && type != known) {
    err << "settings: " << Shown(key) << " takes " << known << " values, not " << type << '\n';
    return 2;
  }
  std::string why;
  auto value = ParseValue(type, args[3], why);
  if (!value) {
    err << "settings: " << why << '\n';
    return 2;
  }
  store.SetValue(key, *value);
  if (!store.Unsaved().empty()) {
    err << "settings: " << Shown(key) << " was not stored: " << store.SaveError() << '\n';
    return kNotSaved;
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
