#include "engine/platform/MemorySettingsStore.h"

namespace engine {

// The cache is the whole store, so there is nothing to write, commit or undo here.
bool MemorySettingsStore::Persist(const std::string&, const SettingValue&) { return true; }
bool MemorySettingsStore::BeginTransaction() { return true; }
bool MemorySettingsStore::CommitTransaction() { return true; }
void MemorySettingsStore::RollbackTransaction() {}

}  // namespace engine
