// Delayed calls, routines and waits: game time against real time, the least wait, what a frame
// starts, long frames, repeating and stopped calls, and objects that go away under them.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/ObjectCalls.h"
#include "support/EngineFixture.h"

namespace {

using engine::Routine;
using engine::Time;

// Counts its delayed calls and how far its routines got.
class Timed : public engine::Behaviour {
 public:
  int pings = 0;
  int stage = 0;
  // Stays -1 until a wait ends. ScaleCase uses the same -1 for "never", so a routine that does not
  // come back compares equal without a special case.
  int64_t resumedAtFrame = -1;

  // Invoke and StartCoroutine look methods up by these strings, so a method a test starts by name
  // has to be bound here first.
  Timed() {
    Bind("Ping", &Timed::Ping);
    Bind("GameWait", &Timed::GameWait);
    Bind("RealWait", &Timed::RealWait);
    Bind("Steps", &Timed::Steps);
  }
  void Ping() { ++pings; }
  Routine GameWait(float seconds) {
    stage = 1;
    co_await engine::WaitForSeconds{seconds};
    stage = 2;
    resumedAtFrame = Time::frameCount;
  }
  Routine RealWait(float seconds) {
    stage = 1;
    co_await engine::WaitForSecondsRealtime{seconds};
    stage = 2;
    resumedAtFrame = Time::frameCount;
  }
  // Never ends by itself. The first count comes at the start, before any wait, and one more
  // follows each frame, so a stage that stands still means the routine was stopped.
  Routine Steps() {
    for (;;) {
      ++stage;
      co_await engine::NextFrame{};
    }
  }
};

class TimedCallsTest : public testing_support::EngineFixture {
 protected:
  // Gives each Timed an object of its own, so that counters, routines and deactivation in one do
  // not touch another.
  Timed& Make() { return *engine::CreateObject("Timed")->AddComponent<Timed>(); }
};

struct ScaleCase {
  float scale;
  // Counted from the start of the test: 60 frames a second divided by the scale, so 60 / 0.4 =
  // 150.
  int64_t frameOfOneSecond;  // -1: never within the test
};

class ByTimeScale : public TimedCallsTest, public testing::WithParamInterface<ScaleCase> {};

// One game second is 60 frames at scale 1, 150 at 0.4, and never at 0.
TEST_P(ByTimeScale, DelayedCallsAndGameWaitsFollowTheScaleRealWaitsDoNot) {
  Time::timeScale = GetParam().scale;
  Timed& invoker = Make();
  Timed& gameWaiter = Make();
  Timed& realWaiter = Make();
  invoker.Invoke("Ping", 1.0f);
  gameWaiter.StartCoroutine("GameWait", 1.0f);
  realWaiter.StartCoroutine("RealWait", 1.0f);
  EXPECT_EQ(gameWaiter.stage, 1) << "a routine runs at once up to its first wait";

  int64_t pingFrame = -1;
  // Runs past the 150 frames that scale 0.4 needs, so "never" at scale 0 is told apart from
  // "late". At scale 1 the spare 140 frames would also show a call that came twice.
  for (int frame = 1; frame <= 200; ++frame) {
    Step();
    if (invoker.pings == 1 && pingFrame < 0) pingFrame = frame;
  }
  EXPECT_EQ(pingFrame, GetParam().frameOfOneSecond);
  EXPECT_EQ(gameWaiter.resumedAtFrame, GetParam().frameOfOneSecond);
  // The same 60 for all scales, 0 included: a real wait goes on while game time stands still.
  EXPECT_EQ(realWaiter.resumedAtFrame, 60);
  EXPECT_EQ(invoker.pings, GetParam().frameOfOneSecond < 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, ByTimeScale,
                         testing::Values(ScaleCase{1.0f, 60}, ScaleCase{0.4f, 150},
                                         ScaleCase{0.0f, -1}));

TEST_F(TimedCallsTest, EveryWaitLastsAtLeastOneFrame) {
  Timed& t = Make();
  t.StartCoroutine("GameWait", 0.0f);
  EXPECT_EQ(t.stage, 1);
  Step();
  EXPECT_EQ(t.stage, 2);
}

// What is started or scheduled inside a frame comes on a later frame, never the same one.
class Chain : public Timed {
 public:
  bool startInUpdate = false;
  int64_t startedAtFrame = -1, secondAtFrame = -1;
  Chain() {
    Bind("First", &Chain::First);
    Bind("Second", &Chain::Second);
  }
  void Update() override {
    // The flag is cleared as it is read, so Update starts one routine and not one a frame.
    if (!std::exchange(startInUpdate, false)) return;
    startedAtFrame = Time::frameCount;
    StartCoroutine("GameWait", 0.0f);
  }
  void First() {
    startedAtFrame = Time::frameCount;
    Invoke("Second", 0.0f);
  }
  void Second() { secondAtFrame = Time::frameCount; }
};

TEST_F(TimedCallsTest, WhatAFrameStartsComesTheFrameAfter) {
  auto* fromUpdate = engine::CreateObject("FromUpdate")->AddComponent<Chain>();
  auto* fromCall = engine::CreateObject("FromCall")->AddComponent<Chain>();
  Step();
  fromUpdate->startInUpdate = true;
  fromCall->Invoke("First", 0.0f);
  // Enough frames for the first call and its follow-up. The checks compare with the frame each
  // object noted itself, so it does not matter in which of the three the start fell.
  Step(3);
  EXPECT_EQ(fromUpdate->resumedAtFrame, fromUpdate->startedAtFrame + 1)
      << "a zero wait started in Update";
  EXPECT_EQ(fromCall->secondAtFrame, fromCall->startedAtFrame + 1)
      << "a call made inside a due call";
}

TEST_F(TimedCallsTest, ALongFrameCountsAsATenthOfASecond) {
  // The second argument is the frame's length in seconds. Half a second is cut to 0.1, and the
  // game clock advances by the cut value too.
  Step(1, 0.5);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
  EXPECT_NEAR(Time::time, 0.1, 1e-9);
}

TEST_F(TimedCallsTest, RepeatingCallsRunUntilCancelled) {
  Timed& t = Make();
  t.InvokeRepeating("Ping", 0.5f, 0.25f);
  EXPECT_TRUE(t.IsInvoking("Ping"));
  StepSeconds(1.0);  // at 0.5, 0.75 and 1.0
  EXPECT_EQ(t.pings, 3);
  t.CancelInvoke("Ping");
  EXPECT_FALSE(t.IsInvoking("Ping"));
  StepSeconds(1.0);
  EXPECT_EQ(t.pings, 3);
}

TEST_F(TimedCallsTest, StopCoroutineByNameStopsOnlyThatName) {
  Timed& t = Make();
  t.StartCoroutine("Steps");
  t.StartCoroutine("GameWait", 0.5f);
  Step(3);
  t.StopCoroutine("Steps");
  // Both routines write stage, but GameWait needs 30 frames for its half second and only six pass
  // here, so a change after this point could come only from Steps.
  int stagesSoFar = t.stage;
  Step(3);
  EXPECT_EQ(t.stage, stagesSoFar);
  EXPECT_EQ(engine().routines().Count(), 1u);
}

TEST_F(TimedCallsTest, DeactivationStopsRoutinesButNotDelayedCalls) {
  Timed& t = Make();
  t.StartCoroutine("Steps");
  // Due after about six frames, well after the object is turned off in the first, so the ping
  // counted below was delivered to an inactive object.
  t.Invoke("Ping", 0.1f);
  Step();
  t.gameObject().SetActive(false);
  int stage = t.stage;
  StepSeconds(0.5);
  EXPECT_EQ(t.stage, stage);
  EXPECT_EQ(t.pings, 1);
  t.gameObject().SetActive(true);
  Step(2);
  EXPECT_EQ(t.stage, stage) << "a stopped routine does not come back with its object";
}

// The object goes with a wait and a call still pending. Both were due at 0.5 seconds, and the run
// goes on past that to show that they were dropped rather than just not reached.
TEST_F(TimedCallsTest, DestroyedObjectsRoutinesAndCallsNeverResume) {
  Timed& t = Make();
  engine::Ref<Timed> ref(&t);
  t.StartCoroutine("GameWait", 0.5f);
  t.Invoke("Ping", 0.5f);
  engine::Destroy(&t.gameObject());
  Step();
  EXPECT_FALSE(ref.IsAlive());
  EXPECT_EQ(ref.get(), nullptr);
  StepSeconds(1.0);  // would resume or call into freed memory; sanitizers watch
  EXPECT_EQ(engine().routines().Count(), 0u);
  EXPECT_EQ(engine().scheduler().PendingCount(), 0u);
}

TEST_F(TimedCallsTest, FixedStepsFollowTheTimeScale) {
  engine::CreateObject("x");
  std::vector<int> steps;
  Time::timeScale = 0.4f;
  for (int i = 0; i < 10; ++i) {
    // Ten frames of 1/60 second at scale 0.4 make 4/60 second of game time, which is four fixed
    // steps. Only the total is checked, since which frames get them depends on how the remainders
    // add up.
    Step();
    steps.push_back(engine().fixedStepsLastFrame());
  }
  int total = 0;
  for (int s : steps) total += s;
  EXPECT_EQ(total, 4);
  Time::timeScale = 0.0f;
  Step();
  EXPECT_EQ(engine().fixedStepsLastFrame(), 0);
  Time::timeScale = 1.0f;
  Step();
  EXPECT_EQ(engine().fixedStepsLastFrame(), 1);
}

}  // namespace
