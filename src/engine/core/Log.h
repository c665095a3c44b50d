#pragma once

#include <string>

namespace engine {

// Developer log on standard error. Debug lines show only with --verbose.
class Log {
 public:
  static void Init(bool verbose);
  static void Debug(const std::string& message);
  static void Info(const std::string& message);
  static void Warn(const std::string& message);
  static void Error(const std::string& message);
  // Logs a warning the first time a given key is seen.
  static void WarnOnce(const std::string& key, const std::string& message);
};

}  // namespace engine
