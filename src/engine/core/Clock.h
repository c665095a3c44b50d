#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// Local date and time of the device.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;

  // "yyyy/MM/dd HH:mm:ss"
  static std::string Format(LocalTime time);
  // Reads exactly "yyyy/MM/dd HH:mm:ss" with every field in its range; anything else, or an
  // impossible date, gives nothing.
  static std::optional<LocalTime> Parse(const std::string& text);
};

}  // namespace engine
