#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A settings file of `key = value` lines. Blank lines and lines starting with `#` are skipped;
// keys and values are trimmed; the value is everything after the first `=` (so it may hold `=`
// or `#`); a later line wins over an earlier one with the same key. Every key is kept, known or
// not: what they mean is the reader's business.
class ConfigFile {
 public:
  // nullopt, and error set to "SOURCE:LINE: what is wrong", when a line is malformed.
  static std::optional<ConfigFile> Parse(const std::string& text, const std::string& source,
                                         std::string& error);
  // nullopt, and error set, when the file cannot be read or a line is malformed.
  static std::optional<ConfigFile> Load(const std::filesystem::path& path, std::string& error);

  bool Has(const std::string& key) const { return values_.count(key) > 0; }
  // The value of key, or fallback when the file does not set it.
  std::string Get(const std::string& key, const std::string& fallback = {}) const;
  const std::map<std::string, std::string>& values() const { return values_; }
  // Text without the blanks around it, as keys and values are read.
  static std::string_view Trim(std::string_view text);

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace engine
