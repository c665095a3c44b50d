#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 lossyScale() const;
  // Rotation about the view axis in degrees (the game is flat: only z rotates).
  float angleZ() const;
  void SetAngleZ(float degrees);
  glm::vec3 up() const;

  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent);
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(const std::string& childName) const;

  glm::mat4 LocalToWorld() const;

 private:
  // The world matrix is kept from the last time it was asked for, with the local values and the
  // parent's revision it came from: a write to a local field, a move of any ancestor or a new
  // parent shows as a difference, and only then is it worked out again.
  const glm::mat4& WorldMatrix() const;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable glm::mat4 world_{1.0f};
  mutable glm::vec3 worldFromPosition_{0.0f};
  mutable glm::quat worldFromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldFromScale_{1.0f};
  mutable uint64_t worldFromParentRevision_ = 0;
  mutable uint64_t revision_ = 0;  // counts the changes of world_
  mutable bool worldStale_ = true;
};

}  // namespace engine
