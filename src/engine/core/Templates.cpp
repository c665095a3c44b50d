/*
 * Looks up a builder by name, runs it between BeginConstruction and EndConstruction, and places
 * the result.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Templates::Register(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

GameObject* Templates::Instantiate(World& world, const std::string& name, const glm::vec3& pos,
                                   const glm::quat& rot) const {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::WarnOnce("template:" + name, "no template named '" + name + "'");
    return nullptr;
  }
  world.BeginConstruction();
  GameObject* object = it->second(world);
  // A builder may return null; construction is still ended and the caller gets the null.
  if (object) {
    // Both values are local, so under a parent they are relative to it.
    object->transform().localPosition = pos;
    object->transform().localRotation = rot;
  }
  world.EndConstruction();
  return object;
}

}  // namespace engine
