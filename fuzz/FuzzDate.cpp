// The stored-date parser: any text parses or is refused, and what it parses formats back to a
// text that parses to the same moment.
#include <string>

#include "engine/core/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto time = engine::Clock::Parse(std::string(reinterpret_cast<const char*>(data), size));
  if (!time) return 0;
  auto again = engine::Clock::Parse(engine::Clock::Format(*time));
  if (!again || engine::Clock::Format(*again) != engine::Clock::Format(*time)) __builtin_trap();
  return 0;
}
