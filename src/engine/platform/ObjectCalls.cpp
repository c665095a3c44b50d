/*
 * Forwards each call to the world of the one running engine, so callers need not hold a World
 * themselves. Nothing is kept here: the engine is looked up again on every call. Instantiate also
 * goes through the templates, which make the named object in that world.
 */
#include "engine/platform/ObjectCalls.h"

#include "engine/platform/Engine.h"

namespace engine {

GameObject* Instantiate(const std::string& name, const glm::vec3& pos, const glm::quat& rot) {
  Engine& e = Engine::Get();
  return e.templates().Instantiate(e.world(), name, pos, rot);
}
GameObject* CreateObject(const std::string& name, GameObject* parent) {
  return Engine::Get().world().CreateObject(name, parent);
}
void Destroy(GameObject* object, float delay) { Engine::Get().world().Destroy(object, delay); }
void DestroyImmediate(GameObject* object) { Engine::Get().world().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject* object) { Engine::Get().world().DontDestroyOnLoad(object); }
GameObject* Find(const std::string& name) { return Engine::Get().world().Find(name); }
GameObject* FindWithTag(const std::string& tag) { return Engine::Get().world().FindWithTag(tag); }
World& CurrentWorld() { return Engine::Get().world(); }

}  // namespace engine
