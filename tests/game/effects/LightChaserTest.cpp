/*
 * Checks a running-light display of two lamp rows, frame by frame. The fixture builds a chaser
 * with numbered lamps as its children; the tests advance frames and turn the lamps' active flags
 * into sets of numbers to compare with expected ranges. Timing is held to the frame, so a step
 * that comes one frame early or late fails.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/ObjectCalls.h"
#include "game/effects/LightChaser.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class LightChaserTest : public testing_support::EngineFixture {
 protected:
  LightChaserTest() {
    // The component is added before its lamps exist, so the assembly is bracketed as one
    // construction that ends with both rows filled.
    world().BeginConstruction();
    GameObject* holder = engine::CreateObject("LightChaser");
    chaser = holder->AddComponent<game::LightChaser>();
    for (size_t i = 0; i < chaser->SmallLamps.size(); ++i) {
      chaser->SmallLamps[i] =
          engine::CreateObject(std::string("l").append(std::to_string(i + 1)), holder);
    }
    for (size_t i = 0; i < chaser->LargeLamps.size(); ++i) {
      chaser->LargeLamps[i] =
          engine::CreateObject(std::string("L").append(std::to_string(i + 1)), holder);
    }
    world().EndConstruction();
  }

  // The numbers of the lamps of a row that are lit.
  template <size_t N>
  static std::set<int> Lit(const std::array<game::LightChaser::Lamp, N>& row) {
    std::set<int> lit;
    for (size_t i = 0; i < N; ++i) {
      // Reads the lamp's own flag, so hiding the holder does not make its lamps count as dark.
      if (row[i]->activeSelf()) lit.insert(static_cast<int>(i) + 1);
    }
    return lit;
  }

  static std::set<int> Range(int first, int last) {
    std::set<int> lamps;
    for (int i = first; i <= last; ++i) lamps.insert(i);
    return lamps;
  }

  game::LightChaser* chaser = nullptr;
};

TEST_F(LightChaserTest, EachRowLightsOneGroupAtATimeAndStepsAlongAtItsOwnPace) {
  // Frames since the start (the first frame lights, then 60 frames a second); the large row
  // steps every 0.3 s, the small one every 0.5 s.
  struct Case {
    int frames;
    std::set<int> large, small;
  };
  const Case cases[] = {
      {1, Range(1, 5), Range(1, 2)},     {18, Range(1, 5), Range(1, 2)},
      {19, Range(6, 10), Range(1, 2)},   {54, Range(11, 15), Range(3, 4)},
      {55, Range(16, 20), Range(3, 4)},  {61, Range(16, 20), Range(5, 6)},
      {109, Range(31, 34), Range(7, 8)}, {127, Range(35, 38), Range(1, 2)},
      {145, Range(1, 5), Range(1, 2)},   {151, Range(1, 5), Range(3, 4)},
  };
  int stepped = 0;
  for (const Case& c : cases) {
    // The table counts frames from the start, so only the difference is stepped and the rows must
    // stay in rising order. At frame 145 the large row has stepped 144 / 18 = 8 times and is back
    // at its first group.
    Step(c.frames - stepped);
    stepped = c.frames;
    SCOPED_TRACE("after " + std::to_string(c.frames) + " frames");
    EXPECT_EQ(Lit(chaser->LargeLamps), c.large);
    EXPECT_EQ(Lit(chaser->SmallLamps), c.small);
  }
}

TEST_F(LightChaserTest, OutsideChangesLastUntilTheRowsNextStepAndHidingItStopsTheChase) {
  Step(1);
  chaser->LargeLamps[20]->SetActive(true);  // L21, not in group 1
  chaser->LargeLamps[0]->SetActive(false);  // L1, in it
  chaser->SmallLamps[5]->SetActive(true);   // l6
  // Frame 18 in all, one short of the large row's first step at 19; the small row's first step is
  // at 31, twelve frames after that.
  Step(17);
  EXPECT_TRUE(chaser->LargeLamps[20]->activeSelf()) << "no step yet";
  Step(1);
  EXPECT_EQ(Lit(chaser->LargeLamps), Range(6, 10));
  EXPECT_TRUE(chaser->SmallLamps[5]->activeSelf()) << "the small row has not stepped yet";
  Step(12);
  EXPECT_EQ(Lit(chaser->SmallLamps), Range(3, 4));

  chaser->gameObject().SetActive(false);
  const auto large = Lit(chaser->LargeLamps), small = Lit(chaser->SmallLamps);
  // Two seconds hold at least six steps of the large row's eight-group round, so a chase that went
  // on would show.
  StepSeconds(2.0);
  EXPECT_EQ(Lit(chaser->LargeLamps), large);
  EXPECT_EQ(Lit(chaser->SmallLamps), small);
}

}  // namespace
