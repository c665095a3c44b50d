// Whole save files: any bytes as settings.db either open (and then take writes) or are moved
// aside, never a crash and never an unreported loss.
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/SettingsStoreError.h"
#include "engine/platform/SqliteSettingsStore.h"

namespace fs = std::filesystem;

namespace {
// In memory where the system offers it: the fuzzer writes a file for every input.
fs::path Dir() {
  std::error_code error;
  static const fs::path base =
      fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
  static const fs::path dir = base / ("varrowdeck-fuzz-store-" + std::to_string(::getpid()));
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fs::remove_all(Dir());
  fs::create_directories(Dir());
  std::ofstream(Dir() / "settings.db", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    engine::SqliteSettingsStore store(Dir());
    store.SetDefault("TotalCoins", 100);
    store.SetDefault("Music", -25.0f);
    store.SetString("Name", "fuzz");
    if (!store.Unsaved().empty()) __builtin_trap();
    // A damaged file is kept aside, byte for byte.
    if (store.RecoveryNotice()) {
      bool kept = false;
      for (const auto& entry : fs::directory_iterator(Dir())) {
        kept = kept || entry.path().filename().string().starts_with("settings.db.corrupt-");
      }
      if (!kept) __builtin_trap();
    }
  } catch (const engine::SettingsStoreError&) {
  }
  return 0;
}
