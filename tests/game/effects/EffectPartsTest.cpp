/*
 * Steps single effect parts frame by frame and compares their sizes, widths and points with values
 * worked out by hand. Most parts are put on bare objects with just the renderer or light they
 * drive, while the shock wave comes from its template. Parts that end by removing their object are
 * watched through an `engine::Ref`, which can still be asked once the object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/ObjectCalls.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "game/core/Names.h"
#include "game/effects/BeamLine.h"
#include "game/effects/BeamWave.h"
#include "game/effects/EffectMath.h"
#include "game/effects/Flash.h"
#include "game/effects/ScaleWiggle.h"
#include "game/effects/ShotStreak.h"
#include "game/effects/StripMeshBuilder.h"
#include "game/effects/WaveRing.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;

class EffectPartsTest : public testing_support::GameFixture {};

TEST_F(EffectPartsTest, StraightBeamShootsOutThinningAndAStoppedOneKeepsItsLength) {
  struct Case {
    bool stop;
    float lengths[3];  // after 3, 5 and 8 frames
  };
  for (Case c : {Case{false, {3.0f, 5.0f, 8.0f}}, Case{true, {3.0f, 5.0f, 5.0f}}}) {
    SCOPED_TRACE(c.stop);
    GameObject* object = engine::CreateObject("BeamLine");
    auto* lr = object->AddComponent<engine::LineRenderer>();
    auto* line = object->AddComponent<game::BeamLine>();
    // A tenth of this is covered each frame, so the length equals the number of frames run, until
    // it is stopped.
    line->MaxLength = 10.0f;
    engine::Ref<GameObject> alive = object;
    Step(3);
    EXPECT_NEAR(line->CurrentLength(), c.lengths[0], 1e-4f);
    // The width loses 0.1 a frame: 0.7 after three frames and 0.2 after eight, whatever the length
    // does.
    EXPECT_NEAR(lr->startWidth, 0.7f, 1e-4f);
    Step(2);
    EXPECT_NEAR(line->CurrentLength(), c.lengths[1], 1e-4f);
    // Called at the moment the beam is 5 long, so the stop holds the length it already has.
    if (c.stop) line->StopLength(5.0f);
    Step(3);
    EXPECT_NEAR(line->CurrentLength(), c.lengths[2], 1e-4f);
    EXPECT_NEAR(lr->positions[1].y, c.lengths[2], 1e-4f) << "drawn along its forward";
    EXPECT_NEAR(lr->endWidth, 0.2f, 1e-4f) << "thins on, stopped or not";
    Step(3);
    EXPECT_FALSE(alive.IsAlive()) << "gone once its time is over";
  }
}

TEST_F(EffectPartsTest, FlashSwellsSettlesAtHalfAndShrinksAwayWithItsLight) {
  GameObject* object = engine::CreateObject("Flash");
  auto* light = object->AddComponent<engine::PointLight>();
  object->AddComponent<game::Flash>()->MaxSize = 2.0f;
  engine::Ref<GameObject> alive = object;
  // Frame by frame: the size swells over four frames, falls back to half over the next four,
  // and everything fades out over ten.
  const float sizes[] = {0.0f, 0.45f, 0.8f, 1.05f, 1.2f, 0.875f, 0.6f, 0.375f, 0.2f};
  // Each value is the swell times the fade. In the third frame 1.5 x 0.7 gives 1.05, in the fifth
  // 2 x 0.6 gives 1.2, and in the last the settled size of 1 x 0.2 gives 0.2.
  for (float expected : sizes) {
    Step();
    EXPECT_NEAR(object->transform().localScale.x, expected, 1e-4f);
    EXPECT_NEAR(light->intensity, expected * 0.1f, 1e-5f);
  }
  Step(2);
  EXPECT_FALSE(alive.IsAlive());
}

TEST_F(EffectPartsTest, WiggleGlidesToARandomSizeAtMostHalfAsBigAgainThenPicksAnother) {
  GameObject* object = engine::CreateObject("Wiggle");
  object->transform().localScale = glm::vec3(2.0f);
  object->AddComponent<game::ScaleWiggle>();
  // Set before the first step, when the first size is drawn. The 1 picks the largest size, 2 x 1.5
  // = 3, and the 0 picks the original 2. Each glide spans three frames, so 3 appears twice: as the
  // end of one and the start of the next.
  random().Script({1.0f, 0.0f});
  const float sizes[] = {2.0f, 2.5f, 3.0f, 3.0f, 2.5f, 2.0f};
  for (float expected : sizes) {
    Step();
    EXPECT_NEAR(object->transform().localScale.y, expected, 1e-4f);
  }
}

TEST_F(EffectPartsTest, StripMeshHasTwiceTheVerticesItsTrianglesUse) {
  GameObject* object = engine::CreateObject("Strip");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  object->AddComponent<game::StripMeshBuilder>()->SplitMesh = 2;
  Step();
  ASSERT_NE(renderer->mesh, nullptr);
  const engine::Mesh& mesh = *renderer->mesh;
  EXPECT_EQ(mesh.name, "MyLineMesh");
  // Two quads of two triangles each, sharing the vertex pair between them. The highest index is 5,
  // so vertices 6 and 7 belong to no triangle.
  EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3}));
  ASSERT_EQ(mesh.vertices.size(), 8u);
  // Vertices come in left and right pairs, one pair per row, so 6 and 7 form row 3. Its texture
  // coordinate runs on past 1, to 3 / 2 = 1.5.
  EXPECT_EQ(mesh.vertices[6], glm::vec3(-0.5f, 3.0f, 0.0f));
  EXPECT_EQ(mesh.uv[7], glm::vec2(1.5f, 1.0f));
}

TEST_F(EffectPartsTest, ShockWaveBurstsOutInAClosedRingThatThinsAwayInHalfASecond) {
  GameObject* wave = engine::Instantiate(game::tpl::BeamWave);
  auto* ring = wave->GetComponent<game::WaveRing>();
  auto* anim = wave->GetComponent<game::BeamWave>();
  engine::Ref<GameObject> alive = wave;
  // Read before stepping, because `OutSize` changes as the ring grows and the formula below needs
  // its starting value.
  const float def = ring->OutSize, max = anim->MaxScale;
  StepSeconds(0.25);  // half its life
  // The burst is steep at first: halfway through its life the ring has reached 1 - 1/512 of its
  // final size, about 99.8%.
  const float out = (max + def) * (1 - std::pow(0.5f, 9.0f));
  EXPECT_NEAR(ring->InSize, 1 - std::pow(0.5f, 8.0f), 1e-3f);
  EXPECT_NEAR(ring->OutSize, out, 1e-3f);
  const auto& v = wave->GetComponent<engine::MeshRenderer>()->mesh->vertices;
  const size_t half = v.size() / 2;
  EXPECT_NEAR(glm::length(glm::vec2(v[1])), ring->OutSize, 1e-3f);
  // Even vertices lie on the inner rim and odd ones on the outer. `InSize` is a share of the outer
  // radius, not a radius itself.
  EXPECT_NEAR(glm::length(glm::vec2(v[0])), ring->OutSize * ring->InSize, 1e-3f);
  EXPECT_NEAR(glm::distance(v[half], v[0]), 0.0f, 1e-3f) << "the used half closes the ring";
  EXPECT_NEAR(v[1].z, ring->Height, 1e-5f);
  StepSeconds(0.3);
  EXPECT_FALSE(alive.IsAlive());
}

TEST_F(EffectPartsTest, StreakKeepsItsHeadingInItsParentsFrameWhileItLengthensAndThins) {
  GameObject* beam = engine::CreateObject("Beam");
  beam->transform().localPosition = {1.0f, 1.0f, 0.0f};
  // The streak's own -90 degrees cancels this turn, so it starts out pointing straight up in the
  // world.
  beam->transform().SetAngleZ(90.0f);  // the beam points left
  GameObject* streak = engine::CreateObject("Streak", beam);
  streak->transform().localRotation = game::Turn(-90.0f, game::UpAxis());  // off to its right
  auto* line = streak->AddComponent<engine::LineRenderer>();
  streak->AddComponent<game::ShotStreak>();
  Step(5);
  EXPECT_NEAR(line->positions[1].x, 1.0f, 1e-4f);
  // The first of the five frames adds no length, hence four steps of 0.1125, or 0.45.
  EXPECT_NEAR(line->positions[1].y - 1.0f, 4 * 0.1125f, 1e-4f) << "up: the beam's right";
  beam->transform().SetAngleZ(180.0f);  // the beam turns to point down: its right is left
  beam->transform().localScale = glm::vec3(2.0f);
  Step();
  EXPECT_NEAR(line->positions[0].x, 1.0f, 1e-4f);
  // At 180 degrees the streak points left, and the beam's scale doubles its length: 2 x 5 x 0.1125
  // = 1.125. The steps made before the turn swing round with it.
  EXPECT_NEAR(line->positions[1].x - 1.0f, -2 * 5 * 0.1125f, 1e-4f);
  EXPECT_LT(line->startWidth, 2.0f);
  EXPECT_GT(line->startWidth, 1.5f);
}

}  // namespace
