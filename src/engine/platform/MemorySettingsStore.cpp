#include "engine/platform/MemorySettingsStore.h"

namespace engine {

// The cache is the whole store, so there is nothing to write, commit or undo here.
void MemorySettingsStore::Persist(const std::string&, const SettingValue&) {}
void MemorySettingsStore::BeginTransaction() {}
void MemorySettingsStore::CommitTransaction() {}
void MemorySettingsStore::RollbackTransaction() {}

}  // namespace engine
