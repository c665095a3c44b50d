// The build settings file against any bytes, through the game's reading of it.
#include <string>

#include "engine/platform/ConfigFile.h"
#include "game/core/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto file = engine::ConfigFile::Parse(std::string(reinterpret_cast<const char*>(data), size),
                                        "fuzz.conf", error);
  if (file) game::GameConfig::From(*file, "fuzz.conf", error);
  return 0;
}
