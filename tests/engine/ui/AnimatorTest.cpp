/*
 * Checks clips started by a trigger or held by a flag, on game time and on real time. The fixture
 * builds one object with a clip that grows it once and reports its end, and a looping clip that
 * turns it. The tests step the engine, then look at scale, end count and what still plays.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/Animator.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animator;

class Ender : public engine::Behaviour {
 public:
  int ends = 0;
  void Ended() { ++ends; }
};

class AnimatorTest : public testing_support::EngineFixture {
 protected:
  AnimatorTest() {
    object = engine::CreateObject("Animated");
    animator = object->AddComponent<Animator>();
    ender = object->AddComponent<Ender>();
    Animator::Clip grow;
    grow.duration = 0.5f;
    // t is progress through the clip, not seconds: 0.25 s into this half-second clip it is 0.5 and
    // the scale 1.5.
    grow.pose = [](engine::GameObject& o, float t) { o.transform().localScale = glm::vec3(1 + t); };
    grow.onEnd.emplace_back(ender, &Ender::Ended);
    animator->AddClip("Grow", grow);
    Animator::Clip spin;
    spin.duration = 1.0f;
    spin.loop = true;
    spin.pose = [](engine::GameObject& o, float t) { o.transform().SetAngleZ(360 * t); };
    animator->AddClip("Spin", spin);
    animator->BindTrigger("Pop", "Grow");
    animator->BindFlag("Spinning", "Spin", "");
  }
  engine::GameObject* object;
  Animator* animator;
  Ender* ender;
};

TEST_F(AnimatorTest, TriggerPlaysItsClipToTheEndOnce) {
  Step();
  animator->SetTrigger("Pop");
  StepSeconds(0.25);
  EXPECT_NEAR(object->transform().localScale.x, 1.5f, 0.05f);
  // This reaches 0.75 s, past the end, so the pose must have landed on t = 1.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(object->transform().localScale.x, 2.0f);
  EXPECT_EQ(ender->ends, 1);
  EXPECT_FALSE(animator->IsPlaying("Grow"));
}

TEST_F(AnimatorTest, FlagHoldsALoopUntilCleared) {
  Step();
  animator->SetBool("Spinning", true);
  StepSeconds(2.2);
  EXPECT_TRUE(animator->IsPlaying("Spin"));
  EXPECT_TRUE(animator->GetBool("Spinning"));
  animator->SetBool("Spinning", false);
  EXPECT_FALSE(animator->IsPlaying("Spin"));
}

TEST_F(AnimatorTest, RealTimeAnimatorMovesWhilePaused) {
  Step();
  engine::Time::timeScale = 0.0f;
  animator->SetTrigger("Pop");
  StepSeconds(1.0);
  EXPECT_EQ(ender->ends, 0);
  // The trigger is not set again; the clip asked for while time stood still must now run to its
  // end.
  animator->unscaledTime = true;
  StepSeconds(1.0);
  EXPECT_EQ(ender->ends, 1);
}

}  // namespace
