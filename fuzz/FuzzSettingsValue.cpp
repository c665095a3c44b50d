// `settings set KEY TYPE VALUE` with any type and value: the input is the type, a newline and
// the value. A value the command takes must read back as it was given.
#include <spdlog/spdlog.h>

#include <sstream>
#include <string>

#include "app/SettingsCommand.h"
#include "engine/core/Printable.h"
#include "engine/platform/MemorySettingsStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\n');
  std::string type = input.substr(0, cut);
  std::string value = cut == std::string::npos ? std::string() : input.substr(cut + 1);
  engine::MemorySettingsStore store;
  std::ostringstream out, err;
  if (app::RunSettingsCommand(store, {"set", "K", type, value}, out, err) != 0) return 0;
  if (app::RunSettingsCommand(store, {"get", "K"}, out, err) != 0) __builtin_trap();
  // What get prints sets the same value again, but for text it had to escape for the terminal,
  // which prints as the stored text made printable.
  std::string printed = out.str();
  std::string text = printed.substr(printed.find('\t') + 1);
  text.pop_back();
  if (text.find('\\') != std::string::npos) {
    if (text != engine::Printable(store.GetString("K"))) __builtin_trap();
    return 0;
  }
  engine::MemorySettingsStore again;
  if (app::RunSettingsCommand(again, {"set", "K", type, text}, out, err) != 0) __builtin_trap();
  if (again.All() != store.All()) __builtin_trap();
  return 0;
}
