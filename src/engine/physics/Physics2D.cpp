// Keeps the Box2D world in step with the engine's colliders and rigidbodies: registration as
// components come and go, the fixed step, trigger enters and exits handed to behaviours after the
// step, and the ray and overlap queries game code asks.

#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// [SECTION] Helpers

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D needs shapes of some size; a zero or broken size becomes this.
constexpr float kMinHalfExtent = 0.01f;

// Relies on AttachFixture having stored the collider's address; RemoveCollider destroys the
// fixture before the collider goes away.
Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

b2Vec2 ToB2(glm::vec2 v) { return b2Vec2(v.x, v.y); }
glm::vec2 ToGlm(const b2Vec2& v) { return glm::vec2(v.x, v.y); }

// The target must already be of the kind that `from` describes, as only the numbers are replaced.
void WriteShape(const ColliderShape& from, b2Shape& to) {
  if (to.GetType() == b2Shape::e_circle) {
    auto& circle = static_cast<b2CircleShape&>(to);
    circle.m_p = ToB2(from.centre);
    // The minimum has to be the first argument: std::max returns its first argument when the
    // comparison fails, so a NaN also turns into the minimum.
    circle.m_radius = std::max(kMinHalfExtent, from.halfExtents.x);
  } else {
    static_cast<b2PolygonShape&>(to).SetAsBox(std::max(kMinHalfExtent, from.halfExtents.x),
                                              std::max(kMinHalfExtent, from.halfExtents.y),
                                              ToB2(from.centre), 0.0f);
  }
}

bool IsFinite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

class NearestHit : public b2RayCastCallback {
 public:
  NearestHit(uint32_t layerMask, float length) : layerMask_(layerMask), length_(length) {}

  // Box2D clips the ray to each accepted hit, so the last one reported is the nearest.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D& collider = ColliderOf(*fixture);
    // Returning -1 makes Box2D ignore this fixture and go on with the ray at its present length.
    if (!LayerMask::Contains(layerMask_, collider.gameObject().layer)) return -1.0f;
    // Box2D reports a fraction of the ray, so 0.25 on a ray of length 20 is a distance of 5.
    hit = RaycastHit2D{&collider, ToGlm(point), ToGlm(normal), fraction * length_};
    return fraction;
  }

  std::optional<RaycastHit2D> hit;

 private:
  uint32_t layerMask_;
  float length_;
};

// The box query offers fixtures whose bounding boxes overlap, which is only a rough match; the
// exact shape test here decides.
class CircleOverlap : public b2QueryCallback {
 public:
  CircleOverlap(glm::vec2 centre, float radius, uint32_t layerMask,
                std::vector<Collider2D*>& results)
      : layerMask_(layerMask), results_(results) {
    circle_.m_radius = radius;
    where_.Set(ToB2(centre), 0.0f);
  }

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D& collider = ColliderOf(*fixture);
    if (LayerMask::Contains(layerMask_, collider.gameObject().layer) &&
        b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, where_,
                      fixture->GetBody()->GetTransform())) {
      results_.push_back(&collider);
    }
    // True asks Box2D for the next candidate; false would end the query.
    return true;
  }

 private:
  b2CircleShape circle_;
  b2Transform where_;
  uint32_t layerMask_;
  std::vector<Collider2D*>& results_;
};

}  // namespace

// Only filters and records: the world is locked while Box2D reports, and game code must not
// run inside.
class Physics2D::ContactCollector : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactCollector(const Physics2D& physics, std::vector<TriggerPair>& pending)
      : physics_(physics), pending_(pending) {}

  // Takes the place of Box2D's own category and mask filter, so the layer table alone decides
  // which pairs may touch.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !physics_.GetIgnoreLayerCollision(ColliderOf(*a).gameObject().layer,
                                             ColliderOf(*b).gameObject().layer);
  }

  void BeginContact(b2Contact* contact) override {
    Collider2D& a = ColliderOf(*contact->GetFixtureA());
    Collider2D& b = ColliderOf(*contact->GetFixtureB());
    // The life counts are stored with the pair so that TakesPart can tell if either side was
    // switched off and on before delivery.
    pending_.push_back({&a, &b, a.lives_, b.lives_});
  }

 private:
  const Physics2D& physics_;
  std::vector<TriggerPair>& pending_;
};

// [SECTION] Set-up and registration

Physics2D::Physics2D(World& world)
    : collector_(std::make_unique<ContactCollector>(*this, pending_)),
      box2d_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  // A sleeping pair reports nothing, and nothing here ever needs to rest.
  box2d_->SetAllowSleeping(false);
  // Sensors get no continuous collision anyway; skip the time-of-impact pass over contacts.
  box2d_->SetContinuousPhysics(false);
  box2d_->SetContactListener(collector_.get());
  box2d_->SetContactFilter(collector_.get());
  pending_.reserve(256);
  // The listener holds this pointer, so the physics must exist for as long as the world reports
  // components to it.
  world.AddComponentListener(
      [this](Component& component, bool added) { OnComponent(component, added); });
}

Physics2D::~Physics2D() = default;

void Physics2D::OnComponent(Component& component, bool added) {
  if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
    added ? AddCollider(*collider) : RemoveCollider(*collider);
  } else if (auto* rigidbody = dynamic_cast<Rigidbody2D*>(&component)) {
    added ? AddRigidbody(*rigidbody) : RemoveRigidbody(*rigidbody);
  }
}

void Physics2D::AddCollider(Collider2D& collider) {
  b2Body& body = BodyFor(collider.gameObject());
  // The count, together with the rigidbody pointer, is what keeps the shared body from being
  // released.
  ++RecordOf(body).colliders;
  // From here on the collider's own OnEnable and OnDisable reach the physics.
  collider.physics_ = this;
  collider.body_ = &body;
  // OnEnable ran before the world told us about the collider.
  if (collider.live_) AttachFixture(collider);
}

void Physics2D::RemoveCollider(Collider2D& collider) {
  if (collider.physics_ != this) return;
  // Needs body_, so it comes before the links are cleared, and before the body itself may be
  // destroyed.
  DetachFixture(collider);
  b2Body& body = *collider.body_;
  --RecordOf(body).colliders;
  collider.physics_ = nullptr;
  collider.body_ = nullptr;
  ReleaseIfUnused(body);
}

void Physics2D::AddRigidbody(Rigidbody2D& rigidbody) {
  b2Body& body = BodyFor(rigidbody.gameObject());
  Body& record = RecordOf(body);
  if (record.rigidbody) {
    Log::Error("'" + record.object->name + "' already has a Rigidbody2D; the second is ignored");
    return;
  }
  record.rigidbody = &rigidbody;
  rigidbody.physics_ = this;
  rigidbody.body_ = &body;
  // Both start at the present place, so the first step has no jump from the origin.
  rigidbody.position_ = rigidbody.previous_ = glm::vec2(rigidbody.transform().position());
  SyncFromTransform(record);
}

void Physics2D::RemoveRigidbody(Rigidbody2D& rigidbody) {
  // A second rigidbody turned away by AddRigidbody has no physics_ and leaves here, without
  // touching the first one's body.
  if (rigidbody.physics_ != this) return;
  b2Body& body = *rigidbody.body_;
  RecordOf(body).rigidbody = nullptr;
  // Colliders may keep the body in use, and with no rigidbody nothing sets its velocity again, so
  // it would drift on at the last one.
  body.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
  rigidbody.physics_ = nullptr;
  rigidbody.body_ = nullptr;
  ReleaseIfUnused(body);
}

// Finds the object's body through any component already linked to it, and makes one only when
// there is none. That is how several colliders and a rigidbody come to share it.
b2Body& Physics2D::BodyFor(GameObject& object) {
  for (const auto& component : object.components()) {
    auto* collider = dynamic_cast<Collider2D*>(component.get());
    if (collider && collider->body_) return *collider->body_;
    auto* rigidbody = dynamic_cast<Rigidbody2D*>(component.get());
    if (rigidbody && rigidbody->body_) return *rigidbody->body_;
  }
  const Transform& t = object.transform();
  glm::vec2 position(t.position());
  float angle = glm::radians(t.angleZ());
  b2BodyDef def;
  def.type = b2_dynamicBody;  // every pair of dynamic bodies can touch
  // The solver never turns the body; its angle comes from the transform alone.
  def.fixedRotation = true;
  def.position = ToB2(position);
  def.angle = angle;
  def.enabled = object.activeInHierarchy();
  // The index its record is about to get from the push_back below.
  def.userData.pointer = bodies_.size();
  b2Body* body = box2d_->CreateBody(&def);
  bodies_.push_back({&object, body, nullptr, 0, position, angle});
  return *body;
}

// The reference holds only until bodies_ gains or loses a record.
Physics2D::Body& Physics2D::RecordOf(b2Body& body) { return bodies_[body.GetUserData().pointer]; }

void Physics2D::ReleaseIfUnused(b2Body& body) {
  size_t index = body.GetUserData().pointer;
  if (bodies_[index].colliders > 0 || bodies_[index].rigidbody) return;
  box2d_->DestroyBody(&body);
  // Fills the gap with the last record: of five, releasing index 1 moves record 4 there. The moved
  // body's index must be rewritten, or RecordOf would look past the end.
  if (index + 1 != bodies_.size()) {
    bodies_[index] = bodies_.back();
    bodies_[index].body->GetUserData().pointer = index;
  }
  bodies_.pop_back();
}

void Physics2D::AttachFixture(Collider2D& collider) {
  // Both OnEnable and AddCollider lead here, in either order; the call does nothing until there is
  // a body, nor when the fixture already exists.
  if (collider.fixture_ || !collider.body_) return;
  Body& record = RecordOf(*collider.body_);
  // A collider only comes alive on an active object; wake the body now so queries see it.
  if (!record.body->IsEnabled()) record.body->SetEnabled(true);
  // The object may have moved since the last step, so the body is placed before the fixture is
  // made on it.
  SyncFromTransform(record);
  ColliderShape shape = collider.ShapeFor(glm::vec2(record.object->transform().lossyScale()));
  b2PolygonShape box;
  b2CircleShape circle;
  b2Shape& b2shape = shape.circle ? static_cast<b2Shape&>(circle) : box;
  WriteShape(shape, b2shape);
  b2FixtureDef def;
  def.shape = &b2shape;
  // A sensor reports overlaps but gets no collision response.
  def.isSensor = true;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  // Box2D clones the shape, so the local box and circle need not outlive this call.
  collider.fixture_ = collider.body_->CreateFixture(&def);
  collider.applied_ = shape;
}

void Physics2D::DetachFixture(Collider2D& collider) {
  if (!collider.fixture_) return;
  collider.body_->DestroyFixture(collider.fixture_);
  // Also makes isTouchable false, which drops any recorded pair with this collider that is still
  // to be delivered.
  collider.fixture_ = nullptr;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!LayerMask::IsLayer(layerA) || !LayerMask::IsLayer(layerB)) {
    Log::Error("IgnoreLayerCollision: layers " + std::to_string(layerA) + " and " +
               std::to_string(layerB) + " must be within 0..31");
    return;
  }
  // Set in both rows so that the order of the layers does not matter: ignoring 2 and 5 sets bit 5
  // in row 2 and bit 2 in row 5.
  auto set = [ignore](uint32_t& row, int layer) {
    row = ignore ? row | (1u << layer) : row & ~(1u << layer);
  };
  set(ignoredLayers_[layerA], layerB);
  set(ignoredLayers_[layerB], layerA);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return LayerMask::IsLayer(layerA) && LayerMask::Contains(ignoredLayers_[layerA], layerB);
}

// [SECTION] The fixed step

void Physics2D::Step() {
  // The order matters: Box2D must see this frame's transforms before it simulates, and handlers
  // run last, with the new positions in place and the Box2D world unlocked.
  PushTransforms();
  box2d_->Step(Time::fixedDeltaTime, kVelocityIterations, kPositionIterations);
  PullRigidbodies();
  DispatchTriggers();
}

void Physics2D::SyncFromTransform(Body& body) {
  const Transform& t = body.object->transform();
  glm::vec2 position(t.position());
  float angle = glm::radians(t.angleZ());
  // Compared exactly with the values last handed over, so a body that has not been moved from
  // outside skips SetTransform and its broad-phase work.
  if (position == body.syncedPosition && angle == body.syncedAngle) return;
  body.body->SetTransform(ToB2(position), angle);
  body.syncedPosition = position;
  body.syncedAngle = angle;
  Rigidbody2D* rigidbody = body.rigidbody;
  // Moved behind the rigidbody's back: a teleport, so nothing is drawn in between.
  if (rigidbody && rigidbody->position_ != position) {
    rigidbody->position_ = rigidbody->previous_ = position;
  }
}

void Physics2D::RefreshShapes(Body& body) {
  b2Fixture* fixture = body.body->GetFixtureList();
  if (!fixture) return;
  glm::vec2 scale(body.object->transform().lossyScale());
  for (; fixture; fixture = fixture->GetNext()) {
    Collider2D& collider = ColliderOf(*fixture);
    ColliderShape shape = collider.ShapeFor(scale);
    // Catches changes of size, offset and scale alike, since the outline is worked out afresh and
    // compared with the one Box2D holds.
    if (shape == collider.applied_) continue;
    // Box2D recomputes the broad-phase box of every awake body during the step.
    WriteShape(shape, *fixture->GetShape());
    collider.applied_ = shape;
  }
}

void Physics2D::PushTransforms() {
  for (Body& body : bodies_) {
    bool active = body.object->activeInHierarchy();
    // Toggled only on a change, because enabling or disabling a body makes or destroys its
    // broad-phase proxies.
    if (body.body->IsEnabled() != active) body.body->SetEnabled(active);
    if (!active) continue;
    SyncFromTransform(body);
    RefreshShapes(body);
    // Set again before each step, so the game's velocity field is the one that counts, not what
    // Box2D kept from the last step.
    if (body.rigidbody) body.body->SetLinearVelocity(ToB2(body.rigidbody->velocity));
  }
}

void Physics2D::PullRigidbodies() {
  for (Body& body : bodies_) {
    Rigidbody2D* rigidbody = body.rigidbody;
    // Bodies without a rigidbody follow their transform and have nothing to give back.
    if (!rigidbody || !body.body->IsEnabled()) continue;
    rigidbody->previous_ = rigidbody->position_;
    rigidbody->position_ = ToGlm(body.body->GetPosition());
    Transform& t = body.object->transform();
    // Box2D knows only x and y, so the z the object already had is carried over.
    t.SetPosition(glm::vec3(rigidbody->position_, t.position().z));
    // Read back from the transform, not taken from the body: going through a parent's matrix can
    // round the value, and the next sync would then see a move that nobody made.
    body.syncedPosition = glm::vec2(t.position());
  }
}

// [SECTION] Trigger events

bool Physics2D::TakesPart(const TriggerPair& pair) {
  // A collider recorded in life 1 and since switched off and on is in life 2, so the old pair is
  // dropped even though it is touchable again.
  return pair.a && pair.b && pair.a->isTouchable() && pair.b->isTouchable() &&
         pair.a->lives_ == pair.livesA && pair.b->lives_ == pair.livesB;
}

void Physics2D::DispatchTriggers() {
  // Handlers may destroy or switch off either side: every call re-checks both.
  for (size_t i = 0; i < pending_.size(); ++i) {
    // Box2D reports contacts only during its own step, so handlers that move or add colliders do
    // not grow the list under this reference.
    const TriggerPair& pair = pending_[i];
    Deliver(pair, pair.a, pair.b);
    Deliver(pair, pair.b, pair.a);
  }
  pending_.clear();
}

// Disabled behaviours hear it too, so that a hit can switch a script back on.
void Physics2D::Deliver(const TriggerPair& pair, const Ref<Collider2D>& self,
                        const Ref<Collider2D>& other) {
  // The pair and the component count are checked before each call, since the handler just run may
  // have destroyed a side or added a component.
  for (size_t i = 0; TakesPart(pair) && i < self->gameObject().components().size(); ++i) {
    Component* component = self->gameObject().components()[i].get();
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->OnTriggerEnter2D(*other);
  }
}

// [SECTION] Queries

std::optional<RaycastHit2D> Physics2D::RayCast(glm::vec2 origin, glm::vec2 direction,
                                               float distance, uint32_t layerMask) const {
  float length = glm::length(direction);
  // Written as negated comparisons so that a NaN length or distance is turned away as well.
  if (!IsFinite(origin) || !(length > 1e-6f) || !(distance > 0.0f)) return std::nullopt;
  // An infinite distance is accepted and cut to the maximum here.
  distance = std::min(distance, kMaxRayDistance);
  NearestHit nearest(layerMask, distance);
  // The direction need not be of unit length: (3, 4) with distance 10 is divided by 5 and ends at
  // (6, 8) from the origin.
  box2d_->RayCast(&nearest, ToB2(origin), ToB2(origin + direction / length * distance));
  return nearest.hit;
}

size_t Physics2D::OverlapPoint(glm::vec2 point, uint32_t layerMask,
                               std::vector<Collider2D*>& results) const {
  // A point is a circle of radius 0 that goes through the same exact shape test.
  return OverlapCircle(point, 0.0f, layerMask, results);
}

size_t Physics2D::OverlapCircle(glm::vec2 centre, float radius, uint32_t layerMask,
                                std::vector<Collider2D*>& results) const {
  // Done before the check below, so a refused query does not leave the caller with old results.
  results.clear();
  if (!IsFinite(centre)) return 0;
  // A negative or non-finite radius falls back to 0, which makes the query a point test.
  radius = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
  CircleOverlap overlap(centre, radius, layerMask, results);
  b2AABB box;
  // The square around the circle: centre (2, 3) with radius 1 searches from (1, 2) to (3, 4).
  box.lowerBound = ToB2(centre - radius);
  box.upperBound = ToB2(centre + radius);
  box2d_->QueryAABB(&overlap, box);
  return results.size();
}

}  // namespace engine

// [SECTION] Box2D's timer

// Box2D times every island of every step for a profile nothing here reads, and a clock read
// costs more than a small island. The library calls its timer through its symbol table, so
// these stand in for it.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
// Times in Box2D's profile therefore come out as zero; the simulation itself does not depend on
// them.
float b2Timer::GetMilliseconds() const { return 0.0f; }
