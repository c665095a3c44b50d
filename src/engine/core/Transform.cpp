/*
 * Turns local position, rotation and scale into world values by way of the chain of parents, and
 * world values written by callers back into local ones. Each transform caches its world matrix; a
 * request goes up to the root first, then reuses or rebuilds the caches on the way down. Positions
 * go through that matrix, while rotation and scale are composed parent by parent without it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Bit for bit, so that a sign of zero or a NaN written since counts as a change too.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

const glm::mat4& Transform::WorldMatrix() const {
  // Must come before revision_ is read: this call is what refreshes the parent and raises its
  // revision after a move further up.
  const glm::mat4* parentWorld = parent_ ? &parent_->WorldMatrix() : nullptr;
  const uint64_t parentRevision = parent_ ? parent_->revision_ : 0;
  if (!worldStale_ && parentRevision == worldFromParentRevision_ &&
      SameBits(localPosition, worldFromPosition_) && SameBits(localRotation, worldFromRotation_) &&
      SameBits(localScale, worldFromScale_)) {
    return world_;
  }
  // Scale acts first, then rotation, then translation: at position (5, 0, 0) with scale 2, the
  // local point (1, 0, 0) lands on (7, 0, 0).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(glm::mat4(1.0f), localScale);
  world_ = parentWorld ? *parentWorld * local : local;
  worldFromPosition_ = localPosition;
  worldFromRotation_ = localRotation;
  worldFromScale_ = localScale;
  worldFromParentRevision_ = parentRevision;
  worldStale_ = false;
  ++revision_;
  return world_;
}

glm::mat4 Transform::LocalToWorld() const { return WorldMatrix(); }

glm::vec3 Transform::position() const {
  if (!parent_) return localPosition;
  return glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition, 1.0f));
}

void Transform::SetPosition(const glm::vec3& world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  // With the parent at (10, 0, 0) and scale 2, world (14, 0, 0) is stored as local (2, 0, 0).
  localPosition = glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale : localScale;
}

float Transform::angleZ() const {
  glm::vec3 right = rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  // atan2 gives -180 to 180 degrees, so an angle set as 270 reads back as -90.
  return glm::degrees(std::atan2(right.y, right.x));
}

void Transform::SetAngleZ(float degrees) {
  SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

glm::vec3 Transform::up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

void Transform::SetParent(Transform* parent) {
  if (parent == parent_) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  // The old and new parent may have the same revision number, so comparing revisions alone could
  // miss the change. The local values are kept, so the object may shift in the world.
  worldStale_ = true;
  if (parent_) parent_->children_.push_back(this);
}

// Looks at direct children only; among equal names the one attached first wins.
Transform* Transform::Find(const std::string& childName) const {
  for (Transform* child : children_) {
    if (child->gameObject().name == childName) return child;
  }
  return nullptr;
}

}  // namespace engine
