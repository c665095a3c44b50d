#pragma once

// The object calls game code makes on the running engine: making, finding and destroying.
// Declared without the engine, so that a file that only makes objects does not see all of it.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

class GameObject;
class World;

GameObject* Instantiate(const std::string& name, const glm::vec3& pos = glm::vec3(0.0f),
                        const glm::quat& rot = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
void Destroy(GameObject* object, float delay = 0.0f);
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject* object);
GameObject* Find(const std::string& name);
GameObject* FindWithTag(const std::string& tag);
// The running engine's world, for the queries that need its templates.
World& CurrentWorld();

}  // namespace engine
