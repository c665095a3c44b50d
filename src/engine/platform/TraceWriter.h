#pragma once

#include <fstream>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

class Engine;

// Writes what a run did, one JSON object a line: scene loads, settings writes, label texts, UI
// objects shown or hidden and store pages opened. World objects (bullets, vehicles) are left out.
class TraceWriter {
 public:
  // Throws std::runtime_error when the file cannot be written.
  explicit TraceWriter(const std::string& path);
  // Listens to the engine's scenes, settings, texts, UI activations and store pages.
  void Attach(Engine& engine);
  void Detach();

  void Scene(const std::string& name);
  // A write to the saved store; one to a throw-away layer names the layer.
  void Set(const std::string& key, const SettingValue& value, const std::string& layer = {});
  void Text(const std::string& object, const std::string& text);
  void Active(const std::string& object, bool value);
  void Open(const std::string& url);

  static std::string Quote(const std::string& text);

 private:
  void Line(const std::string& event, const std::string& fields);

  std::ofstream out_;
  // Leave when the writer goes, so that the others listening stay.
  Subscription sceneLoads_;
  Subscription settingsWrites_;
  Subscription layerWrites_;
  Subscription texts_;
  Subscription activations_;
  Subscription storePages_;
};

}  // namespace engine
