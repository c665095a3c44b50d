#pragma once

#include "engine/platform/SettingsStore.h"

namespace engine {

// A store that lives only as long as the object: for tests and for runs that must leave no file.
class MemorySettingsStore : public SettingsStore {
 protected:
  bool Persist(const std::string& key, const SettingValue& value) override;
  bool BeginTransaction() override;
  bool CommitTransaction() override;
  void RollbackTransaction() override;
};

}  // namespace engine
