#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
class World;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
  float distance = 0.0f;
};

// The Box2D world behind the colliders of one engine World. Every object with a collider or
// a Rigidbody2D has one dynamic, non-rotating body; every fixture is a sensor, so bodies only
// report overlaps. Step() is one fixed step; trigger enters go out after it.
class Physics2D {
 public:
  static constexpr float kMaxRayDistance = 10000.0f;

  // Must outlive the world's objects (the Engine clears its world first).
  explicit Physics2D(World& world);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  void Step();

  // Objects on two ignoring layers (or one layer with itself) never pair up, which also saves
  // the work of tracking them. Set it up before such objects meet: pairs already touching
  // stay until they part.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // The nearest collider on the ray, on a layer in the mask. A ray starting inside a collider
  // does not hit that collider.
  std::optional<RaycastHit2D> RayCast(glm::vec2 origin, glm::vec2 direction,
                                      float distance = kMaxRayDistance,
                                      uint32_t layerMask = LayerMask::kEverything) const;
  // Clear `results`, fill it with the colliders touching the point or circle, and return how
  // many; reusing one vector keeps per-step queries free of allocations.
  size_t OverlapPoint(glm::vec2 point, uint32_t layerMask, std::vector<Collider2D*>& results) const;
  size_t OverlapCircle(glm::vec2 centre, float radius, uint32_t layerMask,
                       std::vector<Collider2D*>& results) const;

  size_t bodyCount() const { return bodies_.size(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class ContactCollector;

  struct Body {
    GameObject* object;
    b2Body* body;
    Rigidbody2D* rigidbody = nullptr;
    int colliders = 0;
    glm::vec2 syncedPosition{0.0f};  // the transform as the body last saw it
    float syncedAngle = 0.0f;
  };
  struct TriggerPair {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    uint32_t livesA = 0;  // so that a side hidden and shown again meanwhile hears nothing
    uint32_t livesB = 0;
  };

  void OnComponent(Component& component, bool added);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddRigidbody(Rigidbody2D& rigidbody);
  void RemoveRigidbody(Rigidbody2D& rigidbody);
  b2Body& BodyFor(GameObject& object);
  Body& RecordOf(b2Body& body);
  void ReleaseIfUnused(b2Body& body);

  void AttachFixture(Collider2D& collider);
  void DetachFixture(Collider2D& collider);
  // Moves the body to its transform if the transform moved since the body last saw it.
  void SyncFromTransform(Body& body);
  void SyncBody(b2Body& body) { SyncFromTransform(RecordOf(body)); }
  void RefreshShapes(Body& body);

  void PushTransforms();
  void PullRigidbodies();
  void DispatchTriggers();
  static bool TakesPart(const TriggerPair& pair);
  static void Deliver(const TriggerPair& pair, const Ref<Collider2D>& self,
                      const Ref<Collider2D>& other);

  std::vector<Body> bodies_;  // a body's user data is its index here
  std::vector<TriggerPair> pending_;
  std::array<uint32_t, LayerMask::kLayerCount> ignoredLayers_{};  // a bit per ignored layer
  std::unique_ptr<ContactCollector> collector_;
  std::unique_ptr<b2World> box2d_;
};

}  // namespace engine
