/*
 * Shifts the system's UTC time by the local offset in force at that moment, daylight saving
 * included, and keeps the milliseconds.
 */
#include "engine/core/SystemClock.h"

#include <ctime>

namespace engine {

using namespace std::chrono;

LocalTime SystemClock::Now() const {
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff);
  return LocalTime(ms);
}

}  // namespace engine
