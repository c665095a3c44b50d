// The replay parser against any bytes: a script or a clean error, never a crash.
#include <sstream>
#include <string>

#include "engine/platform/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  auto script = engine::ReplayScript::Parse(in, error);
  if (!script && error.empty()) __builtin_trap();
  return 0;
}
