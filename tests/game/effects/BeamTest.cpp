// The demonstration's beams: where straight and bending beams stop, what they pass through, how
// they grow and trail the aim, and the impacts, sparks and streaks they leave.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/LineRenderer.h"
#include "game/core/Names.h"
#include "game/effects/BeamCollision.h"
#include "game/effects/BeamLine.h"
#include "game/effects/BeamParam.h"
#include "game/effects/BendingBeam.h"
#include "game/effects/BendingBeamHit.h"
#include "game/effects/EffectMath.h"
#include "game/scenes/EffectsScene.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using game::BeamParam;
using game::BendingBeam;

class BeamTest : public testing_support::GameFixture {
 protected:
  // Something in the way: a box whose near face is `distance` up the y axis.
  GameObject* Obstacle(float distance, int layer = 0) {
    // The box is 1 high, so its centre goes half a unit past the near face: 3.5 for a distance of
    // 3. Its width of 40 reaches 20 to each side, enough for a slanted beam to meet it too.
    GameObject* box = engine::CreateObject("Obstacle");
    box->layer = layer;
    box->transform().localPosition = {0.0f, distance + 0.5f, 0.0f};
    box->AddComponent<engine::BoxCollider2D>()->size = {40.0f, 1.0f};
    return box;
  }

  // The held shot, pointing up from the origin, as long as it is by default.
  BendingBeam* Bending() {
    GameObject* shot = engine::Instantiate(game::tpl::GeroShot);
    return shot->GetComponent<BendingBeam>();
  }

  int Count(const std::string& name) {
    int count = 0;
    for (const auto& object : world().objects()) count += object->name == name;
    return count;
  }
};

TEST_F(BeamTest, BendingBeamStopsAtTheFirstThingInItsWayWithSparksThere) {
  Obstacle(3.0f);
  BendingBeam* beam = Bending();
  Step();
  // `NowLength` is a share of the full 32 units, so an obstacle 3 units away gives 0.09375, while
  // the hit spot below is placed in world units.
  EXPECT_NEAR(beam->NowLength, 3.0f / 32.0f, 1e-4f);
  EXPECT_NEAR(beam->Line->visibleLength, 3.0f / 32.0f, 1e-4f);
  game::BendingBeamHit* spot = beam->Hit.get();
  EXPECT_NEAR(spot->transform().position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(game::Forward(spot->transform().rotation()).y, -1.0f, 1e-4f) << "faces back";
  EXPECT_GT(spot->SparksA->emissionRate, 0.0f);
  EXPECT_GT(spot->SparksB->emissionRate, 0.0f);
  EXPECT_TRUE(spot->HitFlash->activeSelf());
  StepSeconds(0.5);
  EXPECT_NEAR(beam->NowLength, 3.0f / 32.0f, 1e-4f) << "held at the obstacle";
  EXPECT_FALSE(spot->SparksA->GetParticles().empty());

  // Ending the shot must silence the sparks and the flash within one frame, even though the
  // obstacle is still there.
  beam->Params->Ending = true;
  Step();
  EXPECT_EQ(spot->SparksA->emissionRate, 0.0f);
  EXPECT_EQ(spot->SparksB->emissionRate, 0.0f);
  EXPECT_FALSE(spot->HitFlash->activeSelf());
}

TEST_F(BeamTest, BeamsPassThroughTheLayersTheyIgnoreAndGrowToFullLengthInTenFrames) {
  const int noHit = engine::LayerMask::NameToLayer(game::layer::NoBeamHit);
  ASSERT_EQ(noHit, game::EffectsScene::kNoBeamHitLayer);
  struct Case {
    int layer;
    bool stops;
  };
  // Layer 0 stops the beam; the named layer and layer 2 let it through.
  for (Case c : {Case{0, true}, Case{noHit, false}, Case{2, false}}) {
    SCOPED_TRACE(c.layer);
    GameObject* obstacle = Obstacle(20.0f, c.layer);
    BendingBeam* beam = Bending();
    Step(5);
    // The beam grows by a tenth of its length a frame. At 0.5 it has covered 16 units and not yet
    // reached the obstacle at 20, so the three cases agree here and part only after ten frames, at
    // 0.625 or 1.
    EXPECT_NEAR(beam->NowLength, 0.5f, 1e-4f);
    Step(5);
    EXPECT_NEAR(beam->NowLength, c.stops ? 20.0f / 32.0f : 1.0f, 1e-4f);
    EXPECT_EQ(beam->Hit->HitFlash->activeSelf(), c.stops);
    // Both go at once, so the next case's beam meets nothing but its own obstacle.
    engine::DestroyImmediate(obstacle);
    engine::DestroyImmediate(&beam->gameObject());
  }
}

TEST_F(BeamTest, BendingBeamTrailsTheAimOneSegmentAFrame) {
  BendingBeam* beam = Bending();
  // Three frames of aiming straight up leave older segments at angle 0, which the last two entries
  // of `aims` expect.
  Step(3);
  // Turned a little further each frame: the newest segment follows the aim, each next one
  // keeps the aim of one frame before.
  for (float angle : {-30.0f, -60.0f, -90.0f}) {
    beam->transform().SetAngleZ(angle);
    Step();
  }
  // A reference, not a copy: the checks after the last steps read the beam's newer points through
  // it.
  const auto& p = beam->Line->positions;
  ASSERT_EQ(p.size(), 16u);
  const float s = 32.0f / 16.0f;
  // Listed from the origin outwards, so newest first: the first segment has the latest angle, -90,
  // and the third still has -30.
  const float aims[] = {-90.0f, -60.0f, -30.0f, 0.0f, 0.0f};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    // Turning the up axis by an angle gives (-sin, cos). At -90 degrees a segment of length 2
    // becomes (2, 0); at -30 it is (1, 1.73).
    glm::vec2 aim =
        s * glm::vec2(-std::sin(glm::radians(aims[k])), std::cos(glm::radians(aims[k])));
    EXPECT_NEAR(p[k + 1].x - p[k].x, aim.x, 1e-4f);
    EXPECT_NEAR(p[k + 1].y - p[k].y, aim.y, 1e-4f);
  }
  // Sixteen points make fifteen segments, and the aim moves out by one segment a frame, so fifteen
  // frames carry -90 degrees to the tip.
  Step(15);
  EXPECT_NEAR(p[15].x - p[14].x, s, 1e-4f);
  EXPECT_NEAR(p[15].y, 0.0f, 1e-4f) << "the whole beam has come round";
}

TEST_F(BeamTest, RunningBeamSpraysTwoStreaksEveryThirdFrameAndEndingThinsItAway) {
  BendingBeam* beam = Bending();
  Step(9);
  // Three bursts in nine frames, two streaks each.
  EXPECT_EQ(Count(game::tpl::ShotParticle), 6);
  // Taken while the shot exists, so its removal can be asked about later; `beam` is a plain
  // pointer and must not be used once the shot is gone.
  engine::Ref<GameObject> shot = &beam->gameObject();
  beam->Params->Ending = true;
  StepSeconds(0.75);  // the streaks out so far are gone; no more come
  EXPECT_EQ(Count(game::tpl::ShotParticle), 0);
  EXPECT_LT(beam->Width, 0.01f);
  EXPECT_LT(beam->Params->Scale, 0.01f) << "everything shrinks with it";
  // About 2.35 seconds since the ending began, which is still too early for removal; the next half
  // second passes the limit.
  StepSeconds(1.6);
  EXPECT_TRUE(shot.IsAlive()) << "removed two seconds after it has thinned out";
  StepSeconds(0.5);
  EXPECT_FALSE(shot.IsAlive());
}

TEST_F(BeamTest, StraightBeamStopsOnceAtWhatItHitsAndLeavesAnImpactFacingBackOrOff) {
  struct Case {
    bool reflect;
    glm::vec2 impactFacing;
  };
  const float d = 0.70710678f;
  // The beam travels along (d, d). Without reflection the impact faces straight back, (-d, -d);
  // with it, the horizontal face turns only the y part around, giving (d, -d).
  for (Case c : {Case{false, {-d, -d}}, Case{true, {d, -d}}}) {
    SCOPED_TRACE(c.reflect);
    GameObject* wall = Obstacle(6.0f);
    // Aimed up and to the right, at 45 degrees.
    GameObject* shot = engine::Instantiate(game::tpl::BeamShot, glm::vec3(0.0f),
                                           game::Turn(-45.0f, game::UpAxis()));
    auto* param = shot->GetComponent<BeamParam>();
    param->BeamColor = {0.2f, 0.9f, 0.3f, 1.0f};
    auto* collision = shot->GetComponent<game::BeamCollision>();
    collision->Reflect = c.reflect;
    Step(4);
    // The wall is 6 up, but the slanted path to it is 6 / 0.7071, about 8.49 long.
    const float hitAt = 6.0f / d;
    game::BeamLine* line = collision->BL.get();
    EXPECT_TRUE(line->Stopping);
    EXPECT_NEAR(line->CurrentLength(), hitAt, 1e-3f);
    GameObject* impact = engine::Find(game::tpl::BeamHit);
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->transform().position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(impact->transform().position().y, 6.0f, 1e-3f);
    glm::vec3 facing = game::Forward(impact->transform().rotation());
    EXPECT_NEAR(facing.x, c.impactFacing.x, 1e-4f);
    EXPECT_NEAR(facing.y, c.impactFacing.y, 1e-4f);
    EXPECT_EQ(impact->GetComponent<BeamParam>()->BeamColor, param->BeamColor);
    // A fresh hit would now come at 4 / 0.7071, about 5.66, so an unchanged length and a single
    // impact show that the beam does not look again.
    wall->transform().localPosition.y -= 2.0f;  // closer now: the beam has hit already
    Step(4);
    EXPECT_EQ(Count(game::tpl::BeamHit), 1) << "one impact per shot";
    EXPECT_NEAR(line->CurrentLength(), hitAt, 1e-3f);
    // `Find` goes by name, so an impact left behind could be mistaken for the next case's.
    engine::DestroyImmediate(impact);
    engine::DestroyImmediate(shot);
    engine::DestroyImmediate(wall);
  }
}

TEST_F(BeamTest, StraightBeamWithNothingInItsWayLeavesNoImpact) {
  engine::Instantiate(game::tpl::BeamShot);
  // Long enough for a shot to have hit something, as the test above sees its impact within four
  // frames.
  StepSeconds(0.3);
  EXPECT_EQ(Count(game::tpl::BeamHit), 0);
}

}  // namespace
