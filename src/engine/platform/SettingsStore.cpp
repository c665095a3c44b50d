// The settings cache over a backing store: typed reads and writes, lossless conversion between
// stored types, batches that commit once, and writes kept pending while the backing store refuses
// them so that no progress is lost.

#include "engine/platform/SettingsStore.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/WholeNumber.h"

namespace engine {

namespace {

// Keeps the batch depth right however fn leaves.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

std::string FloatText(float value) {
  std::array<char, 32> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

// kNames must follow the order of SettingValue's alternatives, since the variant's index picks the
// name.
const char* SettingTypeName(const SettingValue& value) {
  static constexpr std::array<const char*, 3> kNames = {"int", "float", "string"};
  return kNames[value.index()];
}

std::string SettingValueText(const SettingValue& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return FloatText(*f);
  return std::get<std::string>(value);
}

// Asks SettingTypeName about one example of each type, so the names are written in one place. An
// unknown name gives nothing.
std::optional<size_t> SettingTypeIndex(const std::string& name) {
  static const std::array<SettingValue, 3> kExamples = {0, 0.0f, std::string()};
  for (const SettingValue& example : kExamples) {
    if (name == SettingTypeName(example)) return example.index();
  }
  return std::nullopt;
}

namespace {

// Takes a whole number within int's range from any of the three stored forms: 7.0 gives 7, while
// 7.5 and 3000000000 give nothing. The range is checked before the cast, which would be undefined
// for a double outside it.
std::optional<SettingValue> AsInt(const StoredValue& value) {
  constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
  if (const int64_t* i = std::get_if<int64_t>(&value)) {
    if (*i >= kLow && *i <= kHigh) return static_cast<int>(*i);
  } else if (const double* d = std::get_if<double>(&value)) {
    if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= kLow && *d <= kHigh) {
      return static_cast<int>(*d);
    }
  } else if (auto parsed = WholeNumber<int>(std::get<std::string>(value))) {
    return *parsed;
  }
  return std::nullopt;
}

std::optional<SettingValue> AsFloat(const StoredValue& value) {
  // The store writes floats widened to double; anything a float cannot hold is refused.
  auto fits = [](double d) {
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
  };
  if (const int64_t* i = std::get_if<int64_t>(&value)) {
    // Beyond 2^24 some whole numbers fall between floats: 16777217 would turn into 16777216, so
    // anything past the limit is refused.
    constexpr int64_t kExact = int64_t{1} << 24;  // every int up to here is a float
    if (*i >= -kExact && *i <= kExact) return static_cast<float>(*i);
  } else if (const double* d = std::get_if<double>(&value)) {
    if (fits(*d)) return static_cast<float>(*d);
  } else if (auto parsed = WholeNumber<double>(std::get<std::string>(value));
             parsed && fits(*parsed)) {
    return static_cast<float>(*parsed);
  }
  return std::nullopt;
}

}  // namespace

// type is an index into SettingValue, as SettingTypeIndex gives it; a value other than 0 or 1 is
// treated as string. Whole numbers become text, 5 giving "5", but a stored double is not turned
// into text.
std::optional<SettingValue> ConvertLossless(const StoredValue& value, size_t type) {
  switch (type) {
    case 0:
      return AsInt(value);
    case 1:
      return AsFloat(value);
    default:
      if (const int64_t* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
      if (const std::string* text = std::get_if<std::string>(&value)) return *text;
      return std::nullopt;
  }
}

bool SettingsStore::HasKey(const std::string& key) const { return cache_.contains(key); }

// A missing key and a value of another type both give T{}, that is 0, 0.0f or an empty string;
// nothing is converted on reading.
template <typename T>
T SettingsStore::Get(const std::string& key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return T{};
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : T{};
}

int SettingsStore::GetInt(const std::string& key) const { return Get<int>(key); }
float SettingsStore::GetFloat(const std::string& key) const { return Get<float>(key); }
std::string SettingsStore::GetString(const std::string& key) const { return Get<std::string>(key); }

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }

void SettingsStore::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    spdlog::warn("settings: not storing '{}': {} is not a finite number", key, value);
    return;
  }
  Set(key, value);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

// Sends floats through SetFloat so that its check for finite numbers holds here too.
void SettingsStore::SetValue(const std::string& key, const SettingValue& value) {
  if (const float* f = std::get_if<float>(&value)) {
    SetFloat(key, *f);
  } else {
    Set(key, value);
  }
}

namespace {

void AddOnce(std::vector<std::string>& keys, const std::string& key) {
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

// Bit for bit: 0.0 and -0.0 are stored as different values.
bool SameValue(const SettingValue& a, const SettingValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace

// A key still pending is not in the file even if the cache has the value, so setting it again must
// not be skipped as already stored.
bool SettingsStore::InFileAlready(const std::string& key, const SettingValue& value) const {
  auto it = cache_.find(key);
  return it != cache_.end() && SameValue(it->second, value) &&
         std::find(pending_.begin(), pending_.end(), key) == pending_.end();
}

// Puts the value in the cache and queues its key; outside a batch it is saved at once. Readers see
// the new value even when the save fails, and the key then stays pending for the next Save.
void SettingsStore::Set(const std::string& key, SettingValue value) {
  // A row the file could not read is kept, not overwritten.
  if (unreadable_.erase(key) > 0) {
    SetAsideLater(key);
  } else if (InFileAlready(key, value)) {
    // Nothing to write, but the observer still hears it with the writes around it.
    AddOnce(unreported_, key);
    if (batchDepth_ == 0) Save();
    return;
  }
  cache_[key] = std::move(value);
  AddOnce(pending_, key);
  AddOnce(unreported_, key);
  if (batchDepth_ == 0) Save();
}

// Only the outermost batch saves on leaving. A nested one merely runs fn, so if that throws and
// the outer fn catches it, the nested changes stay.
void SettingsStore::Batch(const std::function<void()>& fn) {
  if (batchDepth_ > 0) {
    DepthGuard depth(batchDepth_);
    fn();
    return;
  }
  // These copies cover the members that Set and SetDefault change; state added there must be added
  // here too, or a throwing fn would leave it half changed. Save stays outside the try, so a
  // failed write does not undo the batch.
  auto cacheBefore = cache_;
  auto pendingBefore = pending_;
  auto unreadableBefore = unreadable_;
  auto asideBefore = aside_;
  auto unreportedBefore = unreported_;
  try {
    DepthGuard depth(batchDepth_);
    fn();
  } catch (...) {
    cache_ = std::move(cacheBefore);
    pending_ = std::move(pendingBefore);
    unreadable_ = std::move(unreadableBefore);
    aside_ = std::move(asideBefore);
    unreported_ = std::move(unreportedBefore);
    throw;
  }
  Save();
}

namespace {
StoredValue AsStored(const SettingValue& value) {
  if (const int* i = std::get_if<int>(&value)) return int64_t{*i};
  if (const float* f = std::get_if<float>(&value)) return double{*f};
  return std::get<std::string>(value);
}
}  // namespace

// Returns false only when the key already has a value of the default's type, which is kept.
// Otherwise an old value is converted if possible: with int 3 stored and a default of 1.5f, the
// key becomes 3.0f. Failing that, the old value is set aside and the default written.
bool SettingsStore::SetDefault(const std::string& key, const SettingValue& value) {
  std::optional<StoredValue> stored;
  if (auto it = cache_.find(key); it != cache_.end()) {
    if (it->second.index() == value.index()) return false;
    stored = AsStored(it->second);
  } else if (auto row = unreadable_.find(key); row != unreadable_.end()) {
    stored = row->second;
  } else {
    Set(key, value);
    return true;
  }
  if (auto converted = stored ? ConvertLossless(*stored, value.index()) : std::nullopt) {
    unreadable_.erase(key);  // rewritten as what it was meant to be: nothing is lost
    Set(key, *converted);
    return true;
  }
  // Set takes care of a row the file could not read; a value of another type is for us.
  if (!unreadable_.contains(key)) SetAsideLater(key);
  Set(key, value);
  return true;
}

void SettingsStore::SetAsideLater(const std::string& key) {
  spdlog::warn("settings: the stored '{}' cannot be read; it is set aside for a new value", key);
  if (std::find(aside_.begin(), aside_.end(), key) == aside_.end()) aside_.push_back(key);
}

std::optional<std::string> SettingsStore::TakeNotice() {
  if (setAside_ == 0) return std::nullopt;
  std::string notice = std::to_string(setAside_) +
                       " saved value(s) could not be read and were reset; the old ones are kept "
                       "in the save's settings_aside table.";
  setAside_ = 0;
  return notice;
}

// The list is moved out first, so an observer that sets a value adds to a fresh list and does not
// disturb this loop. Every listed key must be in the cache, or at() throws.
void SettingsStore::ReportStored() {
  std::vector<std::string> stored = std::move(unreported_);
  unreported_.clear();
  for (const std::string& key : stored) observers_.Notify(key, cache_.at(key));
}

// Writes the queued keys in one transaction, each with its latest cached value. After the first
// failure the remaining steps are skipped and the queues are left as they are, so the next Save
// tries all of them again. Observers hear of a change only once it is committed.
bool SettingsStore::Save() {
  if (pending_.empty()) {
    ReportStored();
    return true;
  }
  bool stored = BeginTransaction();
  // Comes before the writes, while the old rows are still there to be kept.
  for (const std::string& key : aside_) stored = stored && SetAside(key);
  for (const std::string& key : pending_) stored = stored && Persist(key, cache_.at(key));
  stored = stored && CommitTransaction();
  if (!stored) {
    RollbackTransaction();
    // failing_ limits the log to the first failure in a row and the first success after it.
    if (!failing_) spdlog::error("settings: changes are not being saved: {}", saveError_);
    failing_ = true;
    return false;
  }
  if (failing_) spdlog::info("settings: saving again");
  failing_ = false;
  saveError_.clear();
  // Counted only after the commit, and added up until TakeNotice reports and clears it.
  setAside_ += static_cast<int>(aside_.size());
  aside_.clear();
  pending_.clear();
  ReportStored();
  return true;
}

}  // namespace engine
