/*
 * Checks a gun that fires a straight beam on one button and holds a continuous one on another, and
 * how beam settings travel. The fixture tunes the gun's BeamParam away from plain values; the
 * tests press keys, step, and look up the spawned shots and shock waves by name. Settings flow
 * from the gun to its shots and from an effect's root to its parts, while the flags for what the
 * owner is doing stay behind.
 */
#include <gtest/gtest.h>

#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"
#include "game/effects/BeamLine.h"
#include "game/effects/BeamParam.h"
#include "game/effects/BeamSliders.h"
#include "game/effects/BeamWave.h"
#include "game/effects/EffectMath.h"
#include "game/effects/MultiShooter.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using game::BeamParam;

class ShooterTest : public testing_support::GameFixture {
 protected:
  ShooterTest() {
    events = engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    events->BindButton(game::input::Fire1, {"Z"});
    events->BindButton(game::input::Fire2, {"X"});
    GameObject* gun = engine::CreateObject(game::obj::Shooter);
    gun->transform().localPosition = {1.0f, 2.0f, 0.0f};
    gun->transform().SetAngleZ(30.0f);
    param = gun->AddComponent<BeamParam>();
    param->BeamColor = {0.1f, 0.4f, 1.2f, 1.0f};
    param->MaxLength = 12.0f;
    param->Scale = 0.5f;
    shooter = gun->AddComponent<game::MultiShooter>();
    shooter->Shot1 = game::tpl::BeamShot;
    shooter->Shot2 = game::tpl::GeroShot;
    shooter->Wave = game::tpl::BeamWave;
  }

  // Matches the exact name, hidden objects included. The pointers are borrowed from the world and
  // are good only while the objects live.
  std::vector<GameObject*> All(const std::string& name) {
    std::vector<GameObject*> found;
    for (const auto& o : world().objects()) {
      if (o->name == name) found.push_back(o.get());
    }
    return found;
  }

  engine::EventSystem* events = nullptr;
  BeamParam* param = nullptr;
  game::MultiShooter* shooter = nullptr;
};

TEST_F(ShooterTest, Fire1ShootsAStraightBeamTunedLikeTheGunWithASmallShockWave) {
  events->KeyDown("Z");
  Step();
  auto shots = All(game::tpl::BeamShot);
  auto waves = All(game::tpl::BeamWave);
  ASSERT_EQ(shots.size(), 1u);
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_NEAR(shots[0]->transform().angleZ(), 30.0f, 1e-3f);
  // Half the gun's Scale of 0.5; the held beam's wave in the next test is twice that Scale, 1.0.
  EXPECT_NEAR(waves[0]->transform().localScale.x, 0.25f, 1e-5f);
  EXPECT_EQ(waves[0]->GetComponent<game::BeamWave>()->col, param->BeamColor);
  // The line is compared a frame later, after it has had a step to take over the settings.
  Step();
  auto* line =
      shots[0]->transform().Find(game::obj::BeamLine)->gameObject().GetComponent<game::BeamLine>();
  EXPECT_EQ(line->BeamColor, param->BeamColor);
  EXPECT_EQ(line->MaxLength, 12.0f);
  EXPECT_EQ(line->StartSize, 0.25f);
  Step(3);
  EXPECT_EQ(All(game::tpl::BeamShot).size(), 1u) << "one shot a press";
}

TEST_F(ShooterTest, Fire2HoldsABeamOnTheGunTunedAsItChangesAndEndsItOnRelease) {
  events->KeyDown("X");
  Step();
  ASSERT_TRUE(shooter->NowShot);
  GameObject* shot = shooter->NowShot.get();
  auto* shotParam = shot->GetComponent<BeamParam>();
  ASSERT_EQ(All(game::tpl::BeamWave).size(), 1u);
  EXPECT_NEAR(All(game::tpl::BeamWave)[0]->transform().localScale.x, 1.0f, 1e-5f);
  EXPECT_EQ(shot->transform().parent(), &shooter->transform()) << "stays on the gun";
  EXPECT_NEAR(shot->transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(shot->transform().localScale.y, 0.5f, 1e-5f);
  param->MaxLength = 20.0f;
  param->Ending = true;  // what the gun is doing is not passed on
  Step();
  EXPECT_EQ(shotParam->MaxLength, 20.0f);
  EXPECT_FALSE(shotParam->Ending);
  EXPECT_TRUE(shotParam->HeldOnShooter);
  EXPECT_EQ(All(game::tpl::GeroShot).size(), 1u);
  events->KeyUp("X");
  Step();
  // Release marks the shot as ending rather than removing it at once: it is still there to be
  // asked.
  EXPECT_TRUE(shotParam->Ending);
}

TEST_F(ShooterTest, ShotPartsTakeTheSettingsOfTheirEffectsRootButNotWhatItIsDoing) {
  GameObject* root = engine::CreateObject("Effect");
  auto* rootParam = root->AddComponent<BeamParam>();
  rootParam->BeamColor = {0.3f, 0.3f, 0.9f, 1.0f};
  rootParam->AnimationSpeed = 0.25f;
  // Both state flags are raised on the root, so a wholesale copy of its BeamParam would show up in
  // the part.
  rootParam->Ending = rootParam->HeldOnShooter = true;
  // Middle has no BeamParam, so the part has to look past its direct parent to find the settings.
  GameObject* part = engine::CreateObject("Part", engine::CreateObject("Middle", root));
  auto* partParam = part->AddComponent<BeamParam>();
  Step();
  EXPECT_EQ(partParam->BeamColor, rootParam->BeamColor);
  EXPECT_EQ(partParam->AnimationSpeed, 0.25f);
  EXPECT_FALSE(partParam->Ending);
  EXPECT_FALSE(partParam->HeldOnShooter);
}

}  // namespace
