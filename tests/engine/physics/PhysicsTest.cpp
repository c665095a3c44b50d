// The engine's physics: trigger enters and exits once and in order, objects turned off, hidden or
// destroyed around the step, ignored layers, motion by velocity and by position, and the ray and
// overlap queries.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ObjectCalls.h"
#include "support/EngineFixture.h"

// Box2D begins a sensor contact in the step after the one that made the overlap, so tests
// that wait for an enter allow one fixed step of latency.

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Rigidbody2D;

// A sixtieth of a second: 30 units a second move a body 0.5 units a step. The distances worked out
// in these tests rest on it.
constexpr float kStep = engine::Time::fixedDeltaTime;

// Notes every enter with the frame it came in and where the other object stood by then.
class TriggerLog : public engine::Behaviour {
 public:
  struct Hit {
    // A copy of the name and not a pointer, so the log can still be read after a handler has
    // destroyed the other object.
    std::string other;
    int64_t frame;
    glm::vec2 otherPosition;
  };
  std::vector<Hit> hits;
  std::function<void(Collider2D& other)> onHit;

  // The hit is noted before onHit runs, because onHit may destroy or switch off the other object.
  void OnTriggerEnter2D(Collider2D& other) override {
    hits.push_back({other.gameObject().name, engine::Time::frameCount,
                    glm::vec2(other.transform().position())});
    if (onHit) onHit(other);
  }
};

class PhysicsTest : public testing_support::EngineFixture {
 protected:
  engine::Physics2D& physics() { return engine().physics(); }

  GameObject* Place(const std::string& name, glm::vec2 at, GameObject* parent = nullptr) {
    GameObject* object = engine::CreateObject(name, parent);
    object->transform().localPosition = glm::vec3(at, 0.0f);
    return object;
  }
  // Makes a collider without a Rigidbody2D. It still reports triggers, against another such box as
  // well, and follows its transform.
  GameObject* Box(const std::string& name, glm::vec2 at, glm::vec2 size = glm::vec2(1.0f),
                  GameObject* parent = nullptr) {
    GameObject* object = Place(name, at, parent);
    object->AddComponent<BoxCollider2D>()->size = size;
    return object;
  }
  // Has a Rigidbody2D even when the velocity is zero, unlike Box.
  GameObject* Ball(const std::string& name, glm::vec2 at, float radius,
                   glm::vec2 velocity = glm::vec2(0.0f)) {
    GameObject* object = Place(name, at);
    object->AddComponent<CircleCollider2D>()->radius = radius;
    object->AddComponent<Rigidbody2D>()->velocity = velocity;
    return object;
  }
  // Names of the colliders that cover the point, in the order the query gives them. An empty
  // result means that nothing on the asked layers is there.
  std::vector<std::string> At(glm::vec2 point, uint32_t mask = LayerMask::kEverything) {
    std::vector<Collider2D*> found;
    physics().OverlapPoint(point, mask, found);
    std::vector<std::string> names;
    for (Collider2D* collider : found) names.push_back(collider->gameObject().name);
    return names;
  }
};

// Keeps order and repeats, so comparing with a list of names also checks how often each enter
// came.
std::vector<std::string> Others(const TriggerLog& log) {
  std::vector<std::string> names;
  for (const auto& hit : log.hits) names.push_back(hit.other);
  return names;
}

using Names = std::vector<std::string>;

// [SECTION] Trigger enters

TEST_F(PhysicsTest, BodyCrossingAZoneReportsOneEnterToEveryBehaviourOfBothAfterTheStep) {
  GameObject* zone = Box("Zone", {0.0f, 5.0f}, {2.0f, 2.0f});
  auto* zoneLog = zone->AddComponent<TriggerLog>();
  auto* zoneSecondLog = zone->AddComponent<TriggerLog>();
  // 0.5 units a step: the ball's top reaches the zone's bottom (y = 4) in the 8th step.
  GameObject* bullet = Ball("Bullet", {0.0f, 0.0f}, 0.25f, {0.0f, 30.0f});
  auto* bulletLog = bullet->AddComponent<TriggerLog>();
  bool couldChangeWorld = false;
  zoneLog->onHit = [&](Collider2D&) {
    // Box2D refuses new bodies while it steps; after the step this must simply work.
    GameObject* probe = engine::CreateObject("Probe");
    couldChangeWorld = probe->AddComponent<CircleCollider2D>()->isTouchable();
  };

  // After seven steps the ball's centre is at 3.5 and its top at 3.75, still short of the zone's
  // bottom at 4.
  Step(7);
  EXPECT_TRUE(zoneLog->hits.empty());
  // The eighth step brings the top to 4.25, and the ninth allows for the late sensor contact. That
  // is why the frame is checked as a range from 8 to 9.
  Step(2);
  ASSERT_EQ(Others(*zoneLog), Names{"Bullet"});
  EXPECT_EQ(Others(*zoneSecondLog), Names{"Bullet"});
  EXPECT_EQ(Others(*bulletLog), Names{"Zone"});
  const TriggerLog::Hit& hit = zoneLog->hits[0];
  EXPECT_GE(hit.frame, 8);
  EXPECT_LE(hit.frame, 9);
  // Sent after the stepped positions were written back.
  EXPECT_NEAR(hit.otherPosition.y, 0.5f * static_cast<float>(hit.frame), 1e-4f);
  EXPECT_TRUE(couldChangeWorld);

  // Carries the centre from 4.5 to 10.5, well above the zone's top at 6. Neither staying inside
  // nor leaving may add an enter.
  Step(12);  // through the zone and out of it
  EXPECT_EQ(zoneLog->hits.size(), 1u);
  EXPECT_EQ(bulletLog->hits.size(), 1u);
}

// A covers x from -0.5 to 0.5 and B from 0 to 1, so they overlap before the first step. Far begins
// at 4.5 and must not show up in either log.
TEST_F(PhysicsTest, OverlapPresentFromTheStartReportsOnceNotEveryStep) {
  auto* a = Box("A", {0.0f, 0.0f})->AddComponent<TriggerLog>();
  auto* b = Box("B", {0.5f, 0.0f})->AddComponent<TriggerLog>();
  Box("Far", {5.0f, 0.0f});
  Step(10);
  EXPECT_EQ(Others(*a), Names{"B"});
  EXPECT_EQ(Others(*b), Names{"A"});
}

// Ways of taking the zone out of the physics and putting it back.
struct Switch {
  const char* name;
  // Must work in both directions and take effect at once, since the test switches off and on
  // without a frame between.
  std::function<void(GameObject& zone, bool on)> set;
};

class SwitchedOffTest : public PhysicsTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(SwitchedOffTest, ReportsNothingWhileOffAndANewEnterEachTimeItComesBack) {
  // The holder is there for the ParentInactive case, which switches it instead of the zone.
  GameObject* holder = Place("Holder", {0.0f, 0.0f});
  GameObject* zone = Box("Zone", {0.0f, 0.0f}, glm::vec2(1.0f), holder);
  auto* zoneLog = zone->AddComponent<TriggerLog>();
  auto* ballLog = Ball("Ball", {0.2f, 0.0f}, 0.5f)->AddComponent<TriggerLog>();

  GetParam().set(*zone, false);
  Step(5);
  EXPECT_TRUE(ballLog->hits.empty());
  // The ball reaches left only to -0.3, so at -0.4 the zone is the one collider that could be
  // found.
  EXPECT_TRUE(At({-0.4f, 0.0f}).empty());  // queries skip it as well

  GetParam().set(*zone, true);
  Step(2);
  EXPECT_EQ(Others(*ballLog), Names{"Zone"});
  EXPECT_EQ(Others(*zoneLog), Names{"Ball"});

  // Off and on again between two frames still counts as leaving and coming back.
  GetParam().set(*zone, false);
  // No step has run since the zone went off, so the physics has to remember the change itself.
  // Comparing only the state before and after would show no difference and lose the second enter.
  GetParam().set(*zone, true);
  Step(2);
  EXPECT_EQ(Others(*ballLog), (Names{"Zone", "Zone"}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, SwitchedOffTest,
    ::testing::Values(
        Switch{"ColliderDisabled",
               [](GameObject& zone, bool on) { zone.GetComponent<Collider2D>()->SetEnabled(on); }},
        Switch{"ObjectInactive", [](GameObject& zone, bool on) { zone.SetActive(on); }},
        Switch{"ParentInactive",
               [](GameObject& zone, bool on) {
                 // Leaves the zone's own active flag alone, so the collider has to follow the
                 // state of the objects above it.
                 zone.transform().parent()->gameObject().SetActive(on);
               }}),
    [](const auto& test) { return std::string(test.param.name); });

// What a vehicle's handler does to the bullet that hit it.
struct Removal {
  const char* name;
  // Called from inside a trigger handler, while other hits of the same step are still waiting to
  // be sent.
  std::function<void(GameObject& bullet)> apply;
};

class RemovedInHandlerTest : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovedInHandlerTest, BulletTakenOutByTheFirstHitReachesNoOtherVehicle) {
  GameObject* bullet = Ball("Bullet", {0.0f, 0.0f}, 0.5f);
  // The bullet may or may not hear of the first hit, depending on which side of the pair is told
  // first. The check at the end therefore allows zero or one.
  int bulletHeard = 0;
  bullet->AddComponent<TriggerLog>()->onHit = [&](Collider2D&) { ++bulletHeard; };
  int vehiclesHeard = 0;
  // Each overlaps the bullet, none another.
  const std::pair<const char*, glm::vec2> vehicles[] = {
      {"Left", {-0.6f, 0.0f}}, {"Right", {0.6f, 0.0f}}, {"Above", {0.0f, 0.6f}}};
  for (const auto& [name, at] : vehicles) {
    // The handlers hold references to the test's local counter, which outlives the steps that call
    // them.
    Box(name, at, glm::vec2(0.5f))->AddComponent<TriggerLog>()->onHit = [&](Collider2D& other) {
      ++vehiclesHeard;
      GetParam().apply(other.gameObject());
    };
  }
  // One step would do to send the hits. The others show that nothing is delivered late to the
  // remaining vehicles.
  Step(4);
  // Every pair began in the same step; whichever vehicle came first took the bullet.
  EXPECT_EQ(vehiclesHeard, 1);
  EXPECT_LE(bulletHeard, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, RemovedInHandlerTest,
    ::testing::Values(
        Removal{"DestroyImmediate", [](GameObject& bullet) { engine::DestroyImmediate(&bullet); }},
        Removal{"Deactivated", [](GameObject& bullet) { bullet.SetActive(false); }},
        Removal{"ColliderDisabled",
                [](GameObject& bullet) { bullet.GetComponent<Collider2D>()->SetEnabled(false); }}),
    [](const auto& test) { return std::string(test.param.name); });

// A vehicle killed by the first of two bullets of one step comes back at once, as a pool
// recycles it: the second bullet's hit belongs to the copy that was killed, not the new one.
TEST_F(PhysicsTest, AnObjectHiddenAndShownAgainWithinTheDispatchHearsNoStaleHit) {
  GameObject* vehicle = Box("Vehicle", {0.0f, 0.0f}, glm::vec2(1.0f));
  auto* log = vehicle->AddComponent<TriggerLog>();
  // Hides and shows the vehicle inside the first hit, so the second ball's hit is still waiting
  // when the vehicle is already active again. Checking only whether it is active would let that
  // hit through.
  log->onHit = [&](Collider2D&) {
    vehicle->SetActive(false);
    vehicle->SetActive(true);
  };
  // The balls cover -0.5 to -0.1 and 0.1 to 0.5: both lie in the vehicle's box and neither touches
  // the other, so the vehicle has two hits in one step.
  Ball("First", {-0.3f, 0.0f}, 0.2f);
  Ball("Second", {0.3f, 0.0f}, 0.2f);
  Step();
  ASSERT_EQ(log->hits.size(), 1u);
  // Without this the vehicle would hide and return on each new hit, and the count below would not
  // settle.
  log->onHit = {};
  Step(2);
  // One hit from the first step and one new enter from each of the two balls: 1 + 2 = 3.
  EXPECT_EQ(log->hits.size(), 3u) << "shown again, it is a new arrival for both bullets";
}

// Destroys its target in its first fixed update, before that step's physics.
class Destroyer : public engine::Behaviour {
 public:
  // A Ref goes empty when its object is destroyed, so the fixed updates after the first find no
  // target and do nothing.
  engine::Ref<GameObject> target;
  void FixedUpdate() override {
    if (target) engine::DestroyImmediate(target.get());
  }
};

TEST_F(PhysicsTest, ObjectDestroyedBeforeTheStepGetsNoEventAndLeavesNoBody) {
  // Made overlapping, so Box2D would pair them in the first step.
  auto* zoneLog = Box("Zone", {0.0f, 0.0f}, {4.0f, 4.0f})->AddComponent<TriggerLog>();
  GameObject* doomed = Ball("Doomed", {-1.0f, 0.0f}, 0.4f, {1.0f, 0.0f});
  Ball("Survivor", {1.0f, 0.0f}, 0.4f);
  engine::CreateObject("Destroyer")->AddComponent<Destroyer>()->target = doomed;
  Step(3);
  EXPECT_EQ(Others(*zoneLog), Names{"Survivor"});
  // The zone and the survivor. A box without a Rigidbody2D counts as a body too, while the
  // Destroyer has no collider and adds none.
  EXPECT_EQ(physics().bodyCount(), 2u);
}

TEST_F(PhysicsTest, InactiveObjectsNeitherCollideNorMove) {
  auto* zoneLog = Box("Zone", {0.0f, 5.0f}, {2.0f, 2.0f})->AddComponent<TriggerLog>();
  GameObject* bullet = Ball("Bullet", {0.0f, 0.0f}, 0.25f, {0.0f, 30.0f});
  auto* body = bullet->GetComponent<Rigidbody2D>();
  // Two steps of 0.5 take the bullet to y = 1, still far below the zone.
  Step(2);
  bullet->SetActive(false);
  // Had it kept moving, 20 steps would have carried it to y = 11, right through the zone between 4
  // and 6. An empty log therefore shows that it stood still or was not tested.
  Step(20);
  EXPECT_TRUE(zoneLog->hits.empty());
  EXPECT_NEAR(body->position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(bullet->transform().position().y, 1.0f, 1e-4f);

  bullet->SetActive(true);  // carries on from where it stopped
  // One step from the kept position with the kept velocity: 1.0 + 0.5 = 1.5.
  Step(1);
  EXPECT_NEAR(body->position().y, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, IgnoredLayerPairsNeverReport) {
  physics().IgnoreLayerCollision(10, 10);
  physics().IgnoreLayerCollision(10, 11);
  physics().IgnoreLayerCollision(10, 12);
  // Lifts the rule made just above with the layers given the other way round, so a pair must be
  // stored without regard to order.
  physics().IgnoreLayerCollision(12, 10, false);
  physics().IgnoreLayerCollision(10, 40);  // logged, ignored
  auto make = [&](const char* name, float x, int layer) {
    // Three wide and two apart: A ends at 1.5 and B begins at 0.5, and so on down the row, so each
    // pair of neighbours overlaps by one unit.
    GameObject* object = Box(name, {x, 0.0f}, {3.0f, 1.0f});
    object->layer = layer;
    return object->AddComponent<TriggerLog>();
  };
  // Side by side, each overlapping its neighbours only.
  auto* a = make("A", 0.0f, 10);
  auto* b = make("B", 2.0f, 10);
  auto* c = make("C", 4.0f, 11);
  auto* d = make("D", 6.0f, 12);
  // A and B share layer 10, and B and C are 10 against 11, both ignored. Only C and D, 11 against
  // 12, are left to report.
  Step(2);
  EXPECT_TRUE(a->hits.empty());
  EXPECT_TRUE(b->hits.empty());
  EXPECT_EQ(Others(*c), Names{"D"});
  EXPECT_EQ(Others(*d), Names{"C"});
  EXPECT_TRUE(physics().GetIgnoreLayerCollision(11, 10));
  EXPECT_FALSE(physics().GetIgnoreLayerCollision(10, 12));
  // A layer out of range is answered with false, not looked up.
  EXPECT_FALSE(physics().GetIgnoreLayerCollision(-1, 10));
}

// [SECTION] Motion

TEST_F(PhysicsTest, VelocityMovesByItsValueTimesTheFixedStepInGameTime) {
  const glm::vec2 start(1.0f, 2.0f);
  const glm::vec2 velocity(3.0f, -6.0f);
  auto* body = Ball("Body", start, 0.5f, velocity)->GetComponent<Rigidbody2D>();
  // Works from the start position over the total number of fixed steps, not from the last check,
  // so a small error in each step would add up and show.
  auto expectAfter = [&](int steps) {
    glm::vec2 expected = start + velocity * kStep * static_cast<float>(steps);
    EXPECT_NEAR(body->position().x, expected.x, 1e-4f) << steps << " steps";
    EXPECT_NEAR(body->position().y, expected.y, 1e-4f) << steps << " steps";
    // Compared exactly: the transform is given the body's position and not one worked out
    // separately.
    EXPECT_EQ(glm::vec2(body->transform().position()), body->position());
  };

  Step(1);
  expectAfter(1);
  // Where the body stood before the latest fixed step, which after one step is the start.
  EXPECT_EQ(body->previousPosition(), start);
  Step(9);
  expectAfter(10);

  engine::Time::timeScale = 0.0f;
  // At scale 0 no fixed step runs, so the previous position also stays one step behind and does
  // not catch up with the current one.
  Step(5);
  expectAfter(10);
  EXPECT_NEAR(body->previousPosition().y, body->position().y - velocity.y * kStep, 1e-4f);

  engine::Time::timeScale = 0.5f;
  // Four frames at half speed hold two fixed steps, which makes twelve with the ten before the
  // pause.
  Step(4);  // a step every second frame
  expectAfter(12);
}

TEST_F(PhysicsTest, PositionSetDirectlySnapsAndMovePositionGlides) {
  GameObject* object = Ball("Body", {0.0f, 0.0f}, 0.5f, {6.0f, 0.0f});
  auto* body = object->GetComponent<Rigidbody2D>();
  Step(1);

  // Sets the previous position along with the current one, so no path is left between the old
  // place and the new.
  body->SetPosition({5.0f, 5.0f});
  EXPECT_EQ(body->previousPosition(), glm::vec2(5.0f, 5.0f));
  EXPECT_EQ(At({5.0f, 5.0f}), Names{"Body"});  // the body is there at once

  // Only the current position changes. The previous one stays at the old place, which leaves a
  // path from 5 to 6 to glide along.
  body->MovePosition({6.0f, 5.0f});
  EXPECT_EQ(body->previousPosition(), glm::vec2(5.0f, 5.0f));
  EXPECT_EQ(body->position(), glm::vec2(6.0f, 5.0f));

  // A transform moved by game code is followed from the next step, as a teleport.
  object->transform().SetPosition({-3.0f, 1.0f, 0.0f});
  // The step first takes over the transform's place as the previous position and then moves on by
  // 6 / 60 = 0.1, to x = -2.9.
  Step(1);
  EXPECT_EQ(body->previousPosition(), glm::vec2(-3.0f, 1.0f));
  EXPECT_NEAR(body->position().x, -3.0f + 6.0f * kStep, 1e-4f);
}

TEST_F(PhysicsTest, CollidersWithoutRigidbodyFollowTheirTransform) {
  auto* zoneLog = Box("Zone", {0.0f, 0.0f})->AddComponent<TriggerLog>();
  GameObject* mover = Box("Mover", {5.0f, 0.0f});
  Step(2);
  EXPECT_TRUE(zoneLog->hits.empty());
  // Moves the box from x = 5 to within the zone's reach, from 0 to 1 against -0.5 to 0.5. No body
  // call is made, so the collider has to pick up the change from its transform.
  mover->transform().localPosition = glm::vec3(0.5f, 0.0f, 0.0f);
  Step(2);
  EXPECT_EQ(Others(*zoneLog), Names{"Mover"});
  // Without a Rigidbody2D the transform leads and the physics must not write to it, so the value
  // is still exactly the one set.
  EXPECT_EQ(mover->transform().position(), glm::vec3(0.5f, 0.0f, 0.0f));
}

// [SECTION] Queries

TEST_F(PhysicsTest, RayCastReturnsTheNearestHitOnAMaskedLayer) {
  LayerMask::SetLayerName(8, "Enemy");
  const int enemy = LayerMask::NameToLayer("Enemy");
  // Unit boxes, so the ray meets their lower faces half a unit before the centres: at 2.5, 5.5 and
  // 8.5.
  Box("Near", {0.0f, 3.0f});
  Box("Mid", {0.0f, 6.0f})->layer = enemy;
  Box("Far", {0.0f, 9.0f})->layer = enemy;
  // This one and Hidden stand nearer than Near. If either were still seen, the ray would stop at
  // 1.0 or 0.5 instead of 2.5.
  Box("Switched", {0.0f, 1.5f})->GetComponent<Collider2D>()->SetEnabled(false);
  Box("Hidden", {0.0f, 1.0f})->SetActive(false);
  Box("Behind", {0.0f, -3.0f});
  Step(1);

  struct Case {
    uint32_t mask;
    float distance;
    const char* hit;  // empty: nothing
    // Measured to the face that is hit, not to the box's centre. It is not read for the cases
    // without a hit.
    float hitDistance;
  };
  const Case cases[] = {
      {LayerMask::kEverything, 100.0f, "Near", 2.5f},
      {LayerMask::GetMask({"Enemy"}), 100.0f, "Mid", 5.5f},
      {LayerMask::GetMask({"Enemy"}), 5.0f, "", 0.0f},
      {LayerMask::GetMask({"Default", "Enemy"}), 4.0f, "Near", 2.5f},
      {0u, 100.0f, "", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mask ") + std::to_string(c.mask) + " to " +
                 std::to_string(c.distance));
    // The direction has length 2 and yet the expected distances are plain world units, so the cast
    // must not depend on its length. With the origin at zero, the hit point's y equals the
    // distance.
    auto hit = physics().RayCast({0.0f, 0.0f}, {0.0f, 2.0f}, c.distance, c.mask);
    if (c.hit[0] == '\0') {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name, c.hit);
    EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit->point.y, c.hitDistance, 1e-4f);
    // The normal points back against the ray, out of the lower face.
    EXPECT_NEAR(hit->normal.y, -1.0f, 1e-4f);
  }

  // A direction without length, a negative distance and values that are not numbers give no hit,
  // even though boxes stand along the line.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(physics().RayCast({0.0f, 0.0f}, {0.0f, 0.0f}, 100.0f));
  EXPECT_FALSE(physics().RayCast({0.0f, 0.0f}, {0.0f, 1.0f}, -1.0f));
  EXPECT_FALSE(physics().RayCast({nan, 0.0f}, {0.0f, 1.0f}, 100.0f));
  EXPECT_FALSE(physics().RayCast({0.0f, 0.0f}, {0.0f, 1.0f}, nan));
}

TEST_F(PhysicsTest, OverlapsFollowShapeRotationScaleAndOffset) {
  struct Case {
    const char* name;
    std::function<void()> build;  // makes an object named "Shape"
    glm::vec2 inside;
    glm::vec2 outside;
  };
  const Case cases[] = {
      {"box turned a quarter",
       [this] {
         // Turned upright, the box reaches 2 up and down but only 0.1 to each side. Without the
         // turn, the inside and outside points would swap their answers.
         Box("Shape", {0.0f, 0.0f}, {4.0f, 0.2f})->transform().SetAngleZ(90.0f);
       },
       {0.0f, 1.5f},
       {1.5f, 0.0f}},
      {"box under a scaled parent",
       [this] {
         GameObject* parent = Place("Parent", {0.0f, 0.0f});
         // The child's half width of 0.5 becomes 1.5, between the two points at 1.2 and 1.7.
         parent->transform().localScale = glm::vec3(3.0f);
         Box("Shape", {0.0f, 0.0f}, glm::vec2(1.0f), parent);
       },
       {1.2f, 0.0f},
       {1.7f, 0.0f}},
      {"circle with offset",
       [this] {
         auto* circle = Place("Shape", {0.0f, 0.0f})->AddComponent<CircleCollider2D>();
         // The inside point is 0.3 from the moved centre, while the object's own position is 2
         // away from it and lies outside.
         circle->offset = {2.0f, 0.0f};
       },
       {2.3f, 0.0f},
       {0.0f, 0.0f}},
      {"circle stretched grows by the larger factor",
       [this] {
         GameObject* object = Place("Shape", {0.0f, 0.0f});
         // The circle stays a circle: its radius takes the factor 4 of y along x as well, where
         // the scale is 1. Both points are on the x axis to show this.
         object->transform().localScale = glm::vec3(1.0f, 4.0f, 1.0f);
         object->AddComponent<CircleCollider2D>();
       },
       {1.8f, 0.0f},
       {2.2f, 0.0f}},
      {"size set after adding applies from the next step",
       [this] {
         // Half of 6 is 3, so the edge falls between 2.8 and 3.2 once the step has taken over the
         // new size.
         Place("Shape", {0.0f, 0.0f})->AddComponent<BoxCollider2D>()->size = {6.0f, 1.0f};
       },
       {2.8f, 0.0f},
       {3.2f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    Step(1);
    EXPECT_EQ(At(c.inside), Names{"Shape"});
    EXPECT_TRUE(At(c.outside).empty());
    EXPECT_TRUE(At(c.inside, 1u << 3).empty());  // not on the asked layer
    // The cases share the name "Shape" and the place around the origin, so one left behind would
    // be found by the next. The scaled parent, made by a single case, goes as well.
    engine::DestroyImmediate(Object("Shape"));
    if (GameObject* parent = world().Find("Parent")) engine::DestroyImmediate(parent);
  }
}

TEST_F(PhysicsTest, OverlapCircleFindsEveryColliderItTouches) {
  // Its left side is at 0.9, just inside the circle of radius 1. Apart begins at 1.5.
  Box("Touching", {1.4f, 0.0f});
  Box("Apart", {2.0f, 0.0f});
  Ball("Inside", {0.0f, 0.0f}, 0.1f);
  std::vector<Collider2D*> found;
  EXPECT_EQ(physics().OverlapCircle({0.0f, 0.0f}, 1.0f, LayerMask::kEverything, found), 2u);
  Names names;
  for (Collider2D* collider : found) names.push_back(collider->gameObject().name);
  // The order of a query's results is not part of what is tested, so the names are sorted first.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Names{"Inside", "Touching"}));
  // A negative radius is not refused: the ball around the centre is still found, and the box at
  // 0.9 no longer is.
  EXPECT_EQ(physics().OverlapCircle({0.0f, 0.0f}, -1.0f, LayerMask::kEverything, found), 1u);
}

// A bullet's box against one collider: a 1 x 1 box at the origin, turned an eighth.
TEST_F(PhysicsTest, TouchesBoxTestsTheTurnedShapesNotTheirBounds) {
  GameObject* target = Box("Target", {0.0f, 0.0f});
  // The turn makes a diamond whose corners lie on the axes at about 0.707, and whose bounding
  // square reaches as far on both axes.
  target->transform().SetAngleZ(45.0f);
  Step(1);
  const auto* collider = target->GetComponent<Collider2D>();
  struct Case {
    const char* name;
    // At y = 0.95 a box 0.6 high begins at 0.65, below the diamond's top at 0.707. The one at
    // (0.6, 0.6) has its nearest corner at (0.5, 0.5), within the bounds, but 0.5 + 0.5 is more
    // than 0.707.
    glm::vec2 centre;
    glm::vec2 size;
    // In degrees. At x = 1 the 0.1 by 1.4 box reaches in to 0.3 when turned by 90 but only to 0.95
    // when upright, so the angle alone decides between touching and missing.
    float angle;
    bool touches;
  };
  const Case cases[] = {
      {"over it", {0.0f, 0.0f}, {0.2f, 0.6f}, 0.0f, true},
      {"at its corner", {0.0f, 0.95f}, {0.2f, 0.6f}, 0.0f, true},
      // Inside the diamond's bounding square but clear of the diamond itself.
      {"in its bounds' corner", {0.6f, 0.6f}, {0.2f, 0.2f}, 0.0f, false},
      {"turned to reach it", {1.0f, 0.0f}, {0.1f, 1.4f}, 90.0f, true},
      {"not turned, short of it", {1.0f, 0.0f}, {0.1f, 1.4f}, 0.0f, false},
      {"far off", {5.0f, 5.0f}, {0.2f, 0.6f}, 0.0f, false},
      {"no size", {0.0f, 0.0f}, {0.0f, 0.6f}, 0.0f, false},
      {"not a number", {std::nanf(""), 0.0f}, {0.2f, 0.6f}, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(collider->TouchesBox(c.centre, c.size, c.angle), c.touches);
  }
  // No step follows, so the test has to look at the collider's present state. The box asked about
  // lies right over it.
  target->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_FALSE(collider->TouchesBox({0.0f, 0.0f}, {0.2f, 0.6f}, 0.0f)) << "switched off";
}

// A plain TEST without the fixture: the layer names are reached through static calls and need no
// engine.
TEST(LayerMaskTest, NamesMapToLayersAndMasks) {
  LayerMask::SetLayerName(9, "Pickup");
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Pickup"), 9);
  EXPECT_EQ(LayerMask::LayerToName(9), "Pickup");
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  // An unknown name adds no bit and does not spoil the rest of the mask: bits 0 and 9 are set, and
  // nothing else.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Pickup", "NoSuchLayer"}), (1u << 0) | (1u << 9));

  LayerMask::SetLayerName(32, "TooFar");  // logged, ignored
  EXPECT_EQ(LayerMask::NameToLayer("TooFar"), -1);
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  // Layer 31 is the highest that a 32-bit mask can hold.
  EXPECT_TRUE(LayerMask::Contains(1u << 31, 31));
  // Even a mask with all bits set holds no layer 32 or -1. The range has to be checked before
  // shifting, as C++ leaves a shift by such an amount undefined.
  EXPECT_FALSE(LayerMask::Contains(LayerMask::kEverything, 32));
  EXPECT_FALSE(LayerMask::Contains(LayerMask::kEverything, -1));
}

}  // namespace
