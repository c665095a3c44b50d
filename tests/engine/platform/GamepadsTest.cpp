#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Gamepads.h"
#include "support/VirtualPad.h"

// Rumble through SDL's own controller path, on a virtual controller that keeps what its motors
// were asked.

namespace {

using testing_support::VirtualPad;

class GamepadsTest : public ::testing::Test {
 protected:
  // Declared first, so that the pads close their controller before the pad is pulled out.
  VirtualPad pad;
  engine::Gamepads pads;
};

TEST_F(GamepadsTest, OnlyThePadInUseRumblesAndALightPulseNeverCutsAHeavyOneShort) {
  ASSERT_TRUE(pad.plugged()) << SDL_GetError();
  pad.Pump(pads);  // plugged in
  pads.Rumble(1.0f, 1.0f, 500);
  EXPECT_TRUE(pad.rumbles.empty()) << "a pad nobody has touched is not in use";

  pad.Press(SDL_CONTROLLER_BUTTON_Y, pads);
  pads.Rumble(0.5f, 1.0f, 5000);
  ASSERT_EQ(pad.rumbles.size(), 1u);
  EXPECT_EQ(pad.last().low, 32768);
  EXPECT_EQ(pad.last().high, 65535);

  pads.Rumble(0.25f, 0.25f, 100);
  EXPECT_EQ(pad.rumbles.size(), 1u) << "weaker on both motors while the heavy one runs";
  pads.Rumble(0.75f, 0.25f, 100);
  ASSERT_EQ(pad.rumbles.size(), 2u) << "stronger on one motor";
  EXPECT_EQ(pad.last().low, 49151);

  pads.StopRumble();
  EXPECT_EQ(pad.last().low, 0);
  EXPECT_EQ(pad.last().high, 0);
}

TEST_F(GamepadsTest, StrengthsOutOfRangeAreHeldToIt) {
  ASSERT_TRUE(pad.plugged()) << SDL_GetError();
  pad.Pump(pads);
  pad.Press(SDL_CONTROLLER_BUTTON_Y, pads);
  pads.Rumble(7.0f, std::nanf(""), 100);
  EXPECT_EQ(pad.last().low, 65535);
  EXPECT_EQ(pad.last().high, 0);
}

}  // namespace
