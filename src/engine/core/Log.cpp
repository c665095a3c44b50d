/*
 * Sends messages to spdlog's default logger, which Init sets up with its pattern and level.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <set>

namespace engine {

void Log::Init(bool verbose) {
  // spdlog throws when a name is registered twice, so a repeated Init reuses the logger.
  auto logger = spdlog::get("log");
  if (!logger) logger = spdlog::stderr_color_mt("log");
  logger->set_pattern("%^%l%$: %v");
  spdlog::set_default_logger(logger);
  // Without verbose, Info lines are hidden as well as Debug ones.
  spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

// The message goes in as an argument, so braces in it are not read as format fields.
void Log::Debug(const std::string& message) { spdlog::debug("{}", message); }
void Log::Info(const std::string& message) { spdlog::info("{}", message); }
void Log::Warn(const std::string& message) { spdlog::warn("{}", message); }
void Log::Error(const std::string& message) { spdlog::error("{}", message); }

void Log::WarnOnce(const std::string& key, const std::string& message) {
  static std::set<std::string> seen;
  if (seen.insert(key).second) Warn(message);
}

}  // namespace engine
