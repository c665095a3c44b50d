/*
 * Turns config text into a key-to-value map, or into a message naming the source and number of the
 * first malformed line. Load reads the whole file and hands its text to Parse, which cuts each
 * line at its first equals sign. A failure returns nullopt, so no half-read map gets out.
 */
#include "engine/platform/ConfigFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/Printable.h"

namespace engine {

namespace {

// True for an empty key too, so Parse checks for that first. The unsigned char matters: isalnum is
// undefined for most negative values.
bool IsKey(std::string_view key) {
  return std::all_of(key.begin(), key.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '.' || c == '-';
  });
}

}  // namespace

std::string_view ConfigFile::Trim(std::string_view text) {
  // getline already strips \n; \r is listed so that values from CRLF files don't end in one.
  constexpr std::string_view kSpace = " \t\r\f\v";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<ConfigFile> ConfigFile::Parse(const std::string& text, const std::string& source,
                                            std::string& error) {
  ConfigFile file;
  std::istringstream lines(text);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    size_t equals = line.find('=');
    std::string_view key = Trim(line.substr(0, equals));
    auto where = source + ":" + std::to_string(number) + ": ";
    if (equals == std::string_view::npos) {
      error = where + "expected key = value, got \"" + Printable(line) + "\"";
      return std::nullopt;
    }
    if (key.empty()) {
      error = where + "a key is missing before \"=\"";
      return std::nullopt;
    }
    if (!IsKey(key)) {
      error = where + "\"" + Printable(key) + "\" is not a key (letters, digits, _ . -)";
      return std::nullopt;
    }
    // For "a=", equals + 1 is the line's length, which substr accepts, giving an empty value.
    file.values_[std::string(key)] = std::string(Trim(line.substr(equals + 1)));
  }
  return file;
}

std::optional<ConfigFile> ConfigFile::Load(const std::filesystem::path& path, std::string& error) {
  std::error_code ignored;
  std::ifstream in(path);
  // On Linux an ifstream can open a directory, so the stream test alone would miss it.
  if (!in || std::filesystem::is_directory(path, ignored)) {
    error = "cannot read the config file " + path.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string(), error);
}

std::string ConfigFile::Get(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

}  // namespace engine
