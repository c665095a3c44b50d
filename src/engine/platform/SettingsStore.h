#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One stored value: a 32-bit int, a 32-bit float or a string.
using SettingValue = std::variant<int, float, std::string>;

// Name of the value's type as the file and the command line spell it: "int", "float", "string".
const char* SettingTypeName(const SettingValue& value);

// The value as text; a float as the shortest text that reads back to the same float.
std::string SettingValueText(const SettingValue& value);

// Persistent key-value store. Reads come from a cache; every Set is stored before it returns
// (or, inside Batch, when the batch ends). Reading an absent key, or one stored with another
// type, gives the type's empty value. A write the backing store refuses (a full disk, a locked
// file) stays pending in the cache and is tried again with the next write and at each Save.
class SettingsStore {
 public:
  using WriteObserver = std::function<void(const std::string& key, const SettingValue& value)>;

  virtual ~SettingsStore() = default;

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key) const;
  float GetFloat(const std::string& key) const;
  std::string GetString(const std::string& key) const;

  void SetInt(const std::string& key, int value);
  // A NaN or infinite value is refused with a log line: the file cannot hold it.
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // Stores a value of whichever type it holds, as the typed setter would.
  void SetValue(const std::string& key, const SettingValue& value);

  // Runs fn with every write inside it going to the backing store as one transaction. Batches
  // nest; only the outermost one commits. If fn throws, nothing of it is stored, the cache
  // returns to what it was before the outermost batch, and the exception propagates.
  void Batch(const std::function<void()>& fn);

  // Stores every pending write as one transaction. True when nothing is left unsaved.
  bool Save();
  // Keys whose value in the cache has not reached the backing store.
  const std::vector<std::string>& Unsaved() const { return pending_; }
  // Why the last save failed, empty once a save has worked again.
  const std::string& SaveError() const { return saveError_; }

  // Moves stored writes from any side file into the main one, so that a copy of it is whole.
  virtual void Checkpoint() {}

  // Every key with its value, sorted by key.
  const std::map<std::string, SettingValue>& All() const { return cache_; }

  // Called for each write once it is stored (the trace listens here): a batch reports its
  // writes when it commits, a pending write when a later save stores it.
  void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

 protected:
  // Backing-store hooks. They report failure by returning false with saveError_ set, and never
  // throw; the in-memory store does nothing in them.
  virtual bool Persist(const std::string& key, const SettingValue& value) = 0;
  virtual bool BeginTransaction() = 0;
  virtual bool CommitTransaction() = 0;
  virtual void RollbackTransaction() = 0;

  std::map<std::string, SettingValue> cache_;
  std::string saveError_;

 private:
  void Set(const std::string& key, SettingValue value);
  template <typename T>
  T Get(const std::string& key) const;

  int batchDepth_ = 0;
  bool failing_ = false;
  std::vector<std::string> pending_;  // in the order first written
  WriteObserver observer_;
};

}  // namespace engine
