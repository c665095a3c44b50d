#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>

namespace engine {

class GameObject;
class World;

// Resource templates: builder functions registered by name that make a new object (with its
// children) each time one is instantiated.
class Templates {
 public:
  using Builder = std::function<GameObject*(World&)>;

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }
  // Makes a copy placed at pos/rot; its behaviours wake before this returns. An unknown name
  // gives nullptr (logged once).
  GameObject* Instantiate(World& world, const std::string& name, const glm::vec3& pos,
                          const glm::quat& rot) const;

 private:
  std::map<std::string, Builder> builders_;
};

}  // namespace engine
