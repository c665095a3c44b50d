/*
 * Checks that a transform's world position and matrix stay right whatever changes above it: a
 * field written directly, a turn, a scale, or a new parent. The tests build short chains of
 * objects and read the deepest one after each change, so a cached result that was not renewed
 * would give the previous answer.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Transform.h"
#include "engine/platform/ObjectCalls.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class TransformTest : public testing_support::EngineFixture {
 protected:
  // The position is local, so with a parent it is an offset from that parent.
  GameObject* Make(const char* name, glm::vec3 at, GameObject* parent = nullptr) {
    GameObject* object = engine::CreateObject(name, parent);
    object->transform().localPosition = at;
    return object;
  }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-5f)))
      << actual.x << "," << actual.y << "," << actual.z;
}

// Each step reads the world position first, so that a stale one would show.
TEST_F(TransformTest, WorldPositionFollowsEveryChangeAboveIt) {
  GameObject* root = Make("Root", {1, 0, 0});
  GameObject* parent = Make("Parent", {0, 2, 0}, root);
  GameObject* child = Make("Child", {0, 1, 0}, parent);
  engine::Transform& t = child->transform();
  ExpectNear(t.position(), {1, 3, 0});

  root->transform().localPosition.x = 5;  // written straight into the field
  ExpectNear(t.position(), {5, 3, 0});
  // The child stands 3 above the root, and a quarter turn swings that to 3 on the left: 5 - 3 = 2.
  root->transform().SetAngleZ(90);
  ExpectNear(t.position(), {2, 0, 0});
  // Doubles the child's own offset but not the parent's: 2 + 2 * 1 = 4, and 5 - 4 = 1.
  parent->transform().localScale = {2, 2, 2};
  ExpectNear(t.position(), {1, 0, 0});
  t.localPosition = {0, 0, 0};
  ExpectNear(t.position(), {3, 0, 0});
  // Takes a world position, so it has to be carried back through the turned root and the scaled
  // parent.
  t.SetPosition({7, 7, 0});
  ExpectNear(t.position(), {7, 7, 0});
  ExpectNear(glm::vec3(t.LocalToWorld()[3]), {7, 7, 0});
}

TEST_F(TransformTest, WorldPositionFollowsANewParent) {
  // Twins: each has been worked out once, so a child cannot tell them apart by their history.
  GameObject* left = Make("Left", {-4, 0, 0});
  GameObject* right = Make("Right", {4, 0, 0});
  GameObject* child = Make("Child", {0, 1, 0}, left);
  engine::Transform& t = child->transform();
  ExpectNear(right->transform().LocalToWorld()[3], {4, 0, 0});
  ExpectNear(t.LocalToWorld()[3], {-4, 1, 0});

  // The local offset is kept, not the world position: the child moves from x = -4 to x = 4, and
  // without a parent its offset is its place.
  t.SetParent(&right->transform());
  ExpectNear(t.LocalToWorld()[3], {4, 1, 0});
  ExpectNear(t.position(), {4, 1, 0});
  t.SetParent(nullptr);
  ExpectNear(t.LocalToWorld()[3], {0, 1, 0});
  ExpectNear(t.position(), {0, 1, 0});
}

}  // namespace
