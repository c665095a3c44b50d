#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Listeners.h"

namespace engine {

class World;

// Scenes are builder functions registered by name. A load requested during a frame happens at
// its end: every object not kept across loads is removed, then the builder runs and the new
// objects wake. A scene's build index is its place in the order of registration, from 0.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world) : world_(world) {}

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }
  // Requests a load at the end of the frame; an unknown name is logged and ignored.
  void LoadScene(const std::string& name);
  // The same by build index; an index no scene has is logged and ignored.
  void LoadScene(int buildIndex);
  // Loads at once (start-up, tests).
  void LoadNow(const std::string& name);
  // Runs a requested load; true if one ran.
  bool ProcessPendingLoad();
  const std::string& activeScene() const { return active_; }
  // Everyone told of each scene load, by the scene's name.
  [[nodiscard]] Subscription AddLoadListener(std::function<void(const std::string&)> listener) {
    return loadListeners_.Add(std::move(listener));
  }

 private:
  World& world_;
  std::map<std::string, Builder> builders_;
  std::vector<std::string> buildOrder_;
  std::string active_;
  std::string pending_;
  Listeners<const std::string&> loadListeners_;
};

}  // namespace engine
