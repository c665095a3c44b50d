#include "engine/platform/SettingsStore.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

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

const char* SettingTypeName(const SettingValue& value) {
  static constexpr std::array<const char*, 3> kNames = {"int", "float", "string"};
  return kNames[value.index()];
}

std::string SettingValueText(const SettingValue& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return FloatText(*f);
  return std::get<std::string>(value);
}

bool SettingsStore::HasKey(const std::string& key) const { return cache_.contains(key); }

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

void SettingsStore::SetValue(const std::string& key, const SettingValue& value) {
  if (const float* f = std::get_if<float>(&value)) {
    SetFloat(key, *f);
  } else {
    Set(key, value);
  }
}

void SettingsStore::Set(const std::string& key, SettingValue value) {
  cache_[key] = std::move(value);
  if (std::find(pending_.begin(), pending_.end(), key) == pending_.end()) pending_.push_back(key);
  if (batchDepth_ == 0) Save();
}

void SettingsStore::Batch(const std::function<void()>& fn) {
  if (batchDepth_ > 0) {
    DepthGuard depth(batchDepth_);
    fn();
    return;
  }
  auto cacheBefore = cache_;
  auto pendingBefore = pending_;
  try {
    DepthGuard depth(batchDepth_);
    fn();
  } catch (...) {
    cache_ = std::move(cacheBefore);
    pending_ = std::move(pendingBefore);
    throw;
  }
  Save();
}

bool SettingsStore::Save() {
  if (pending_.empty()) return true;
  bool stored = BeginTransaction();
  for (const std::string& key : pending_) stored = stored && Persist(key, cache_.at(key));
  stored = stored && CommitTransaction();
  if (!stored) {
    RollbackTransaction();
    if (!failing_) spdlog::error("settings: changes are not being saved: {}", saveError_);
    failing_ = true;
    return false;
  }
  if (failing_) spdlog::info("settings: saving again");
  failing_ = false;
  saveError_.clear();
  std::vector<std::string> saved = std::move(pending_);
  pending_.clear();
  if (observer_) {
    for (const std::string& key : saved) observer_(key, cache_.at(key));
  }
  return true;
}

}  // namespace engine
