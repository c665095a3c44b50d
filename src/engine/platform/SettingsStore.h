#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Listeners.h"

namespace engine {

// One stored value: a 32-bit int, a 32-bit float or a string.
using SettingValue = std::variant<int, float, std::string>;

// Name of the value's type as the file and the command line spell it: "int", "float", "string".
const char* SettingTypeName(const SettingValue& value);

// The value as text; a float as the shortest text that reads back to the same float.
std::string SettingValueText(const SettingValue& value);

// A value as a file holds it, before it is known to fit one of the store's types.
using StoredValue = std::variant<int64_t, double, std::string>;

// The position in SettingValue of the type named "int", "float" or "string"; nothing otherwise.
std::optional<size_t> SettingTypeIndex(const std::string& name);

// value as the type at position type of SettingValue, when nothing is lost on the way: 5000.0
// or "5000" as the int 5000, 3 or "2.5" as a float, 12 as the string "12". Nothing otherwise.
std::optional<SettingValue> ConvertLossless(const StoredValue& value, size_t type);

// Persistent key-value store. Reads come from a cache; every Set is stored before it returns
// (or, inside Batch, when the batch ends). Reading an absent key, or one stored with another
// type, gives the type's empty value. A write the backing store refuses (a full disk, a locked
// file) stays pending in the cache and is tried again with the next write and at each Save.
// Setting the value the backing store holds already writes nothing.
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

  // Writes value unless the key holds a value of its type already. A stored value of another
  // type, or one the file could not read, is kept when it converts to value's type without loss;
  // else it is set aside in the file before value takes its place (see TakeNotice). Returns
  // whether it wrote.
  bool SetDefault(const std::string& key, const SettingValue& value);
  // One line for the player about stored values set aside since the last call, if any.
  std::optional<std::string> TakeNotice();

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

  // Told of each write once it is stored (the trace listens here): a batch reports its writes
  // when it commits, a pending write when a later save stores it.
  [[nodiscard]] Subscription AddWriteObserver(WriteObserver observer) {
    return observers_.Add(std::move(observer));
  }

 protected:
  // Backing-store hooks. They report failure by returning false with saveError_ set, and never
  // throw; the in-memory store does nothing in them.
  virtual bool Persist(const std::string& key, const SettingValue& value) = 0;
  virtual bool BeginTransaction() = 0;
  virtual bool CommitTransaction() = 0;
  virtual void RollbackTransaction() = 0;
  // Copies the key's row, as the file holds it, to a side table with the time; called inside
  // the transaction that overwrites it.
  virtual bool SetAside(const std::string&) { return true; }

  std::map<std::string, SettingValue> cache_;
  // Rows of the file that fit none of the types they claim, by key (nothing for a blob).
  std::map<std::string, std::optional<StoredValue>> unreadable_;
  std::string saveError_;

 private:
  void Set(const std::string& key, SettingValue value);
  // Whether the file holds this value for the key already, so that setting it writes nothing.
  bool InFileAlready(const std::string& key, const SettingValue& value) const;
  // Tells the observer of the writes set since it was last told, now that they are stored.
  void ReportStored();
  void SetAsideLater(const std::string& key);
  template <typename T>
  T Get(const std::string& key) const;

  int batchDepth_ = 0;
  bool failing_ = false;
  std::vector<std::string> pending_;     // in the order first written
  std::vector<std::string> unreported_;  // set since the last save, in the order first set
  std::vector<std::string> aside_;       // rows to set aside before the pending writes
  int setAside_ = 0;                     // rows set aside since the last notice
  Listeners<const std::string&, const SettingValue&> observers_;
};

}  // namespace engine
