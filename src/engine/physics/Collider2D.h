#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;

// A collider's outline in its body's frame, already scaled: what Box2D is given.
struct ColliderShape {
  bool circle = false;
  glm::vec2 centre{0.0f};
  glm::vec2 halfExtents{0.0f};  // a circle's radius is x
  bool operator==(const ColliderShape&) const = default;
};

// Base of the colliders. Every collider is a trigger: it reports overlaps and pushes nothing.
// It takes part while it is enabled and its object is active in the hierarchy; switching it
// on again reports a new enter for whatever it overlaps.
class Collider2D : public Behaviour {
 public:
  // In the object's local frame: scaled and rotated with it.
  glm::vec2 offset{0.0f};

  // True while Box2D knows the collider: enabled, active and registered with the physics.
  bool isTouchable() const { return fixture_ != nullptr; }
  // Whether a box of `size` centred on `centre`, turned counter-clockwise by the angle, overlaps
  // the collider where the last physics step left it; false while it is not touchable. Cheaper
  // than a world query for a caller that knows its few candidates.
  bool TouchesBox(glm::vec2 centre, glm::vec2 size, float angleDegrees) const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class Physics2D;
  virtual ColliderShape ShapeFor(glm::vec2 lossyScale) const = 0;

  Physics2D* physics_ = nullptr;
  b2Body* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  ColliderShape applied_;
  bool live_ = false;  // between OnEnable and OnDisable
  // Counts the times it came alive: an event from before the latest one is stale.
  uint32_t lives_ = 0;
};

}  // namespace engine
