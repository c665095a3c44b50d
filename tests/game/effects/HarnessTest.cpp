// The effects demonstration's harness: aiming and looking with the pointer, numbered screenshots,
// scene changers and the test bullet.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <tuple>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/effects/BasicBullet.h"
#include "game/effects/EffectMath.h"
#include "game/effects/JumpScene.h"
#include "game/effects/MouseLook.h"
#include "game/effects/MouseTarget.h"
#include "game/effects/SceneMaster.h"
#include "game/effects/ScreenshotKey.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;

// Gives the tests a camera, to turn world points into canvas points, and an event system through
// which they act as the player's pointer and keys.
class HarnessTest : public testing_support::GameFixture {
 protected:
  HarnessTest() {
    camera = engine::CreateObject("Main Camera")->AddComponent<engine::Camera>();
    events = engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  }

  engine::Camera* camera = nullptr;
  engine::EventSystem* events = nullptr;
};

TEST_F(HarnessTest, GunAimsAtThePointOfTheWorldUnderThePointer) {
  GameObject* gun = engine::CreateObject("Gun");
  gun->transform().localPosition = {1.0f, -1.0f, 0.0f};
  gun->AddComponent<game::MouseTarget>();
  Step();
  EXPECT_NEAR(gun->transform().angleZ(), 0.0f, 1e-4f) << "no pointer yet: left as it is";
  struct Case {
    glm::vec2 world;
    glm::vec2 facing;
  };
  const float d = 0.70710678f;
  // The gun stands at (1, -1), so the expected facing is the normalised difference: (-1, -3) minus
  // (1, -1) is (-2, -2), which gives (-d, -d). The last row has a zero difference and so no
  // direction; it expects the facing of the row before it, and the two must stay in this order.
  for (Case c : {Case{{1, 5}, {0, 1}}, Case{{4, -1}, {1, 0}}, Case{{-1, -3}, {-d, -d}},
                 Case{{1, -1}, {-d, -d}}}) {  // on the gun itself: kept
    SCOPED_TRACE(c.world.x);
    events->PointerMove(camera->WorldToCanvas(c.world));
    Step();
    glm::vec3 forward = game::Forward(gun->transform().rotation());
    EXPECT_NEAR(forward.x, c.facing.x, 1e-3f);
    EXPECT_NEAR(forward.y, c.facing.y, 1e-3f);
  }
}

TEST_F(HarnessTest, MouseLookTurnsWithThePointersMotionAndPitchesWithinItsLimits) {
  GameObject* head = engine::CreateObject("Head");
  auto* look = head->AddComponent<game::MouseLook>();
  look->axes = game::MouseLook::RotationAxes::MouseX;
  // The first position gives the motion a starting point; the turn is then measured from (500,
  // 500) to the next position.
  events->PointerMove({500, 500});
  Step();
  // 20 canvas pixels to the right is one unit of "Mouse X": 15 degrees clockwise.
  events->PointerMove({520, 400});
  Step();
  EXPECT_NEAR(head->transform().angleZ(), -15.0f, 1e-3f);
  EXPECT_EQ(look->rotationY, 0.0f) << "turning only";
  look->axes = game::MouseLook::RotationAxes::MouseXAndY;
  // Goes on from y = 400 with 360, 320 and 280 while x stays at 520. Together that is six units
  // up, enough to run into the 60 degree limit, and the heading gets no motion.
  for (int i = 0; i < 3; ++i) {
    events->PointerMove({520, 360 - 40.0f * i});  // up: two units of "Mouse Y" a frame
    Step();
  }
  EXPECT_EQ(look->rotationY, 60.0f);
  EXPECT_NEAR(game::Forward(head->transform().localRotation).z, std::sin(glm::radians(60.0f)),
              1e-4f);
  EXPECT_NEAR(head->transform().angleZ(), -15.0f, 1e-3f) << "pitching keeps the heading";
  // Twenty pixels back to the left undo the 15 degrees; y stays at 280, so the pitch stays at its
  // limit.
  events->PointerMove({500, 280});
  Step();
  EXPECT_NEAR(head->transform().angleZ(), 0.0f, 1e-3f);
  EXPECT_EQ(look->rotationY, 60.0f);
}

TEST_F(HarnessTest, FSavesTheNextNumberedScreenshotAndRemembersTheNumber) {
  store().SetInt(game::key::ImageName, 4);
  engine::CreateObject("ScreenShot")->AddComponent<game::ScreenshotKey>();
  Step();
  EXPECT_FALSE(engine::ScreenCapture::Pending());
  events->KeyDown("F");
  Step();
  auto request = engine::ScreenCapture::Pending();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->path, "Image5.png");
  EXPECT_EQ(request->superSize, 2);
  EXPECT_EQ(store().GetInt(game::key::ImageName), 5);
  // F is still down here, with no KeyUp since the shot, so a second request would mean that
  // holding the key repeats.
  Step();
  EXPECT_FALSE(engine::ScreenCapture::Pending()) << "held, it is one press";
}

// The numbering goes on from what is stored, from 1 when that is no count of pictures, and stops
// at the largest number rather than wrapping.
TEST_F(HarnessTest, ScreenshotNumbersStayPositiveWhateverIsStored) {
  for (auto [stored, file, next] : {std::tuple{INT_MAX, "Image2147483647.png", INT_MAX},
                                    {-7, "Image1.png", 1},
                                    {INT_MIN, "Image1.png", 1}}) {
    store().SetInt(game::key::ImageName, stored);
    GameObject* shooter = engine::CreateObject("ScreenShot");
    shooter->AddComponent<game::ScreenshotKey>();
    Step();
    events->KeyDown("F");
    Step();
    auto request = engine::ScreenCapture::Pending();
    ASSERT_TRUE(request) << stored;
    EXPECT_EQ(request->path, file);
    EXPECT_EQ(store().GetInt(game::key::ImageName), next);
    // The key has to come up, or the next row's KeyDown would not be a new press. The shooter goes
    // too, so that one component at a time answers the key.
    events->KeyUp("F");
    engine::Destroy(shooter);
    Step();
  }
}

TEST_F(HarnessTest, WalkingIntoASceneChangerGoesToItsScene) {
  struct Case {
    const char* tag;
    const char* scene;
  };
  // Both doors carry the same scene_index, so the tag alone decides. The untagged door goes first
  // because the tagged one changes the active scene.
  for (Case c : {Case{"Untagged", ""}, Case{game::tag::SceneChanger, game::scene::Effects}}) {
    SCOPED_TRACE(c.tag);
    GameObject* walker = engine::CreateObject("Walker");
    walker->AddComponent<engine::BoxCollider2D>();
    walker->AddComponent<game::SceneMaster>();
    GameObject* door = engine::CreateObject("Door");
    door->tag = c.tag;
    door->AddComponent<engine::BoxCollider2D>();
    door->AddComponent<game::JumpScene>()->scene_index = 2;
    Step(3);
    EXPECT_EQ(engine().scenes().activeScene(), c.scene);
  }
}

TEST_F(HarnessTest, BulletIsPushedOnceAndGoesOnTouchingAnythingButABullet) {
  struct Case {
    const char* tag;
    bool survives;
  };
  for (Case c : {Case{game::tag::Bullet, true}, Case{"Untagged", false}}) {
    SCOPED_TRACE(c.tag);
    GameObject* bullet = engine::CreateObject("Bullet");
    bullet->tag = game::tag::Bullet;
    auto* body = bullet->AddComponent<engine::Rigidbody2D>();
    bullet->AddComponent<engine::BoxCollider2D>();
    bullet->AddComponent<game::BasicBullet>()->Vec = {0.0f, 60.0f, 0.0f};
    // The Ref can still be asked after the object is destroyed, which the raw pointer cannot.
    engine::Ref<GameObject> alive = bullet;
    Step();
    // A Vec of 60 shows as a speed of 1 after one frame, a sixtieth of it; a second push would add
    // to that.
    EXPECT_NEAR(body->velocity.y, 1.0f, 1e-4f);
    GameObject* other = engine::CreateObject("Other");
    other->tag = c.tag;
    // The bullet has already moved, so the other object is put where it is now to make the two
    // overlap.
    other->transform().localPosition = bullet->transform().localPosition;
    other->AddComponent<engine::BoxCollider2D>();
    Step(3);
    EXPECT_EQ(alive.IsAlive(), c.survives);
    // What is left of this row is removed at once, so that it cannot touch the next row's bullet.
    if (alive) engine::DestroyImmediate(bullet);
    engine::DestroyImmediate(other);
  }
}

}  // namespace
