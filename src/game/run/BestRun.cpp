// The best run's file: writing and reading it line by line, with doubles kept exact and stored
// strings escaped, so that a run watched again starts from exactly the game it began in; anything
// unreadable is refused as damaged.

#include "game/run/BestRun.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/Random.h"
#include "engine/core/WholeNumber.h"

namespace game {

namespace {

constexpr const char* kMagic = "varrowdeck best run";
constexpr const char* kDamaged = "The best run's file is damaged and cannot be played.";
constexpr const char* kOtherVersion =
    "The best run was played on another version of the game and cannot be shown.";

// Every double as the text that reads back to the same double.
std::string Exact(double value) {
  // With no precision given, to_chars writes the shortest text that reads back exactly, at most 24
  // characters for a double. It adds no terminating null, so the string ends at result.ptr.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Stored strings may hold anything; one a line, so line breaks and backslashes are escaped.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// Going left to right in one pass keeps an escaped backslash followed by n apart from an escaped
// line break. A lone backslash at the end stays, and before any other character it is dropped.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

// "store KEY TYPE VALUE": the value is the rest of the line, spaces and all.
bool ReadStored(const std::string& rest, std::map<std::string, engine::SettingValue>& store) {
  const size_t keyEnd = rest.find(' ');
  // A missing first space carries npos over to typeEnd, so the one check below refuses a line
  // lacking either space.
  const size_t typeEnd = keyEnd == std::string::npos ? keyEnd : rest.find(' ', keyEnd + 1);
  if (typeEnd == std::string::npos) return false;
  auto type = engine::SettingTypeIndex(rest.substr(keyEnd + 1, typeEnd - keyEnd - 1));
  if (!type) return false;
  auto value = engine::ConvertLossless(Unescape(rest.substr(typeEnd + 1)), *type);
  if (!value) return false;
  store[rest.substr(0, keyEnd)] = *value;
  return true;
}

// The stream stands just past the word "frames": the count comes first, then the lengths.
bool ReadFrameTimes(std::istringstream& words, std::vector<double>& times) {
  size_t count = 0;
  if (!(words >> count)) return false;
  for (std::string word; words >> word;) {
    auto seconds = engine::WholeNumber<double>(word);
    // The negated comparison turns away NaN as well as negative lengths.
    if (!seconds || !(*seconds >= 0.0)) return false;
    times.push_back(*seconds);
  }
  // The count shows up a line cut short: "3 0.016 0.017" is refused, "2 0.016 0.017" passes.
  return times.size() == count;
}

}  // namespace

bool BestRun::Exists() {
  // With an error code to fill, a failed lookup comes back as false instead of throwing.
  std::error_code error;
  return !folder.empty() && std::filesystem::is_regular_file(Path(), error);
}

// The magic line must come first and the events last, since ReadHeader stops at "events" and
// leaves all that follows to the replay parser. The float scale is widened to double, so 0.1f is
// written as 0.10000000149011612.
std::string BestRun::Text() const {
  std::string text = std::string(kMagic) + "\nversion " + version + "\nrandom " + random +
                     "\ncarry " + Exact(carry) + "\nscale " + Exact(timeScale) + "\n";
  for (const auto& [key, value] : store) {
    text += "store " + key + " " + engine::SettingTypeName(value) + " " +
            Escape(engine::SettingValueText(value)) + "\n";
  }
  for (const auto& [name, value] : session.Named()) {
    text += "session " + name + " " + Escape(value) + "\n";
  }
  text += "frames ";
  text += std::to_string(frameTimes.size());
  for (double seconds : frameTimes) {
    text += ' ';
    text += Exact(seconds);
  }
  text += "\nevents\n";
  for (const std::string& line : events) text += line + "\n";
  return text;
}

bool BestRun::Save() const { return !folder.empty() && engine::AtomicFile::Write(Path(), Text()); }

// Fields may come in any order and unknown ones are skipped. On success the stream is left at the
// first replay line; on failure the fields read so far stay set, which Load relies on for the
// version.
bool BestRun::ReadHeader(std::istream& in) {
  std::string line;
  if (!std::getline(in, line) || line != kMagic) return false;
  bool haveFrames = false;
  while (std::getline(in, line) && line != "events") {
    std::istringstream words(line);
    std::string field;
    words >> field;
    // For "carry 0.5" the field has 5 characters, so the rest starts at index 6, past the space; a
    // bare "carry" gives an empty rest.
    const std::string rest = line.size() > field.size() ? line.substr(field.size() + 1) : "";
    bool read = true;
    if (field == "version") {
      version = rest;
    } else if (field == "random") {
      random = rest;
    } else if (field == "carry") {
      auto value = engine::WholeNumber<double>(rest);
      read = value.has_value();
      carry = value.value_or(0.0);
    } else if (field == "scale") {
      auto value = engine::WholeNumber<float>(rest);
      read = value.has_value();
      timeScale = value.value_or(1.0f);
    } else if (field == "store") {
      read = ReadStored(rest, store);
    } else if (field == "session") {
      // "session NAME VALUE"; an empty string may have lost its space.
      const size_t nameEnd = std::min(rest.find(' '), rest.size());
      const std::string value = nameEnd < rest.size() ? rest.substr(nameEnd + 1) : "";
      read = session.Set(rest.substr(0, nameEnd), Unescape(value));
    } else if (field == "frames") {
      read = haveFrames = ReadFrameTimes(words, frameTimes);
    }
    if (!read) return false;
  }
  // The loop also ends when the file runs out, so the last line is checked again. The generator's
  // state is tried only once the rest has held.
  return line == "events" && haveFrames && engine::Random().Restore(random);
}

std::optional<BestRun> BestRun::Load(engine::ReplayScript& input, std::string& why) {
  std::ifstream in(Path(), std::ios::binary);
  if (folder.empty() || !in) {
    why = "There is no best run to watch yet.";
    return std::nullopt;
  }
  BestRun run;
  // A new run already carries this build's version; clearing it means that any version found below
  // came from the file.
  run.version.clear();
  const bool whole = run.ReadHeader(in);
  // Checked before damage, so a header from another version that cannot be read here is still
  // reported as another version's.
  if (!run.version.empty() && run.version != VARROWDECK_VERSION) {
    why = kOtherVersion;
    return std::nullopt;
  }
  std::string error;
  auto script = whole ? engine::ReplayScript::Parse(in, error) : std::nullopt;
  if (!script) {
    why = kDamaged;
    return std::nullopt;
  }
  // The caller's input changes only here, once both header and events have been read.
  input = std::move(*script);
  return run;
}

}  // namespace game
