/*
 * Forwards free-function calls to the world, templates, scenes and services of the engine that
 * Engine::Get() returns, so callers need not pass an engine around. Each call looks the engine up
 * again and keeps no state here.
 */
#pragma once

// The calls game code makes on the running engine, spelled the way game code reads best.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/platform/Engine.h"

namespace engine {

// The default rotation is the identity, as glm::quat takes w first.
inline GameObject* Instantiate(const std::string& name, const glm::vec3& pos = glm::vec3(0.0f),
                               const glm::quat& rot = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
  // Held in a local because the call needs both the templates and the world the new object goes
  // into.
  Engine& e = Engine::Get();
  return e.templates().Instantiate(e.world(), name, pos, rot);
}
inline GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr) {
  return Engine::Get().world().CreateObject(name, parent);
}
inline void Destroy(GameObject* object, float delay = 0.0f) {
  Engine::Get().world().Destroy(object, delay);
}
inline void DestroyImmediate(GameObject* object) { Engine::Get().world().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject* object) {
  Engine::Get().world().DontDestroyOnLoad(object);
}
inline GameObject* Find(const std::string& name) { return Engine::Get().world().Find(name); }
inline GameObject* FindWithTag(const std::string& tag) {
  return Engine::Get().world().FindWithTag(tag);
}
// T appears only in the return type, so callers must name it, as in
// FindObjectOfType<Rigidbody2D>().
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Get().world().FindObjectOfType<T>(includeInactive);
}
inline void LoadScene(const std::string& name) { Engine::Get().scenes().LoadScene(name); }
inline void LoadScene(int buildIndex) { Engine::Get().scenes().LoadScene(buildIndex); }
// This and the accessors below return references obtained from the engine, so don't keep one
// beyond the engine's life.
inline SettingsStore& Settings() { return Engine::Get().settings(); }
inline Random& Rand() { return Engine::Get().random(); }
inline AdService& Ads() { return Engine::Get().ads(); }
inline Preferences& Prefs() { return Engine::Get().preferences(); }

}  // namespace engine
