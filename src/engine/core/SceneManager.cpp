/*
 * Registers scene builders and swaps scenes, either at once through LoadNow or later through
 * pending_, which holds one name, so the last request wins.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
  // Registering a name again replaces its builder but keeps its build index.
  if (!Has(name)) buildOrder_.push_back(name);
  builders_[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log::Error("unknown scene '" + name + "'");
    return;
  }
  pending_ = name;
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildOrder_.size())) {
    Log::Error("no scene has build index " + std::to_string(buildIndex));
    return;
  }
  LoadScene(buildOrder_[buildIndex]);
}

void SceneManager::LoadNow(const std::string& name) {
  if (!Has(name)) {
    Log::Error("unknown scene '" + name + "'");
    return;
  }
  // Cleared before listeners and the builder run, so a load they request is kept for the next
  // ProcessPendingLoad.
  pending_.clear();
  world_.DestroySceneObjects();
  active_ = name;
  loadListeners_.Notify(name);
  world_.BeginConstruction();
  builders_.at(name)(world_);
  world_.EndConstruction();
}

bool SceneManager::ProcessPendingLoad() {
  if (pending_.empty()) return false;
  // A copy is needed because LoadNow takes a reference and clears pending_ before it uses the
  // name.
  std::string name = pending_;
  LoadNow(name);
  return true;
}

}  // namespace engine
