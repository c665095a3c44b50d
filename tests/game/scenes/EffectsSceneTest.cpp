/*
 * Loads the effects scene with an input hook that ticks the current event system, then drives it
 * through events alone. The tests cover the lamps lit at the start, the demonstration that holds
 * fire until the pointer moves, the sliders that tune the shooter's beam, and Escape back to the
 * menu. The fixture has already run one frame when a test begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/effects/BeamParam.h"
#include "game/effects/BendingBeam.h"
#include "game/effects/EffectsShowcase.h"
#include "game/effects/MultiShooter.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;

class EffectsSceneTest : public testing_support::GameFixture {
 protected:
  EffectsSceneTest() {
    // Input goes in where the app puts it, so the demonstration's own play reaches the gun.
    engine().SetInputHook([] {
      // The hook runs whether or not an event system exists, hence the check. Unscaled time keeps
      // input ticking even at time scale zero.
      if (auto* e = engine::EventSystem::current()) e->Tick(engine::Time::unscaledDeltaTime);
    });
    LoadScene(game::scene::Effects);
    Step();
  }

  engine::EventSystem& events() { return *engine::EventSystem::current(); }
  game::BeamParam& shooter() {
    return *Object(game::obj::Shooter)->GetComponent<game::BeamParam>();
  }
  std::string Text(const std::string& label) {
    return Object(label)->GetComponent<engine::Text>()->text();
  }
};

TEST_F(EffectsSceneTest, BothLampRowsAreLitAGroupAtATime) {
  for (int i = 1; i <= 38; ++i) {
    // Names differ by case only: capital L counts to 38 with the first 5 found, small l to 8 with
    // the first 2.
    EXPECT_EQ(world().Find(std::string("L").append(std::to_string(i))) != nullptr, i <= 5)
        << "L" << i;
  }
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(world().Find(std::string("l").append(std::to_string(i))) != nullptr, i <= 2)
        << "l" << i;
  }
}

TEST_F(EffectsSceneTest, TheDemonstrationFiresByItselfUntilThePointerMoves) {
  StepSeconds(3.0);
  auto* gun = Object(game::obj::Shooter)->GetComponent<game::MultiShooter>();
  ASSERT_TRUE(gun->NowShot) << "holding the bending beam by now";
  // A plain pointer to the beam, so it is read only before the long wait below, by whose end the
  // gun holds nothing.
  auto* held = gun->NowShot->GetComponent<game::BeamParam>();
  EXPECT_FALSE(held->Ending);
  EXPECT_TRUE(world().Find("ShowcaseCaption"));
  events().PointerMove({100, 900});
  Step();
  EXPECT_FALSE(Object("Showcase")->GetComponent<game::EffectsShowcase>()->playing());
  EXPECT_FALSE(world().Find("ShowcaseCaption"));
  EXPECT_TRUE(held->Ending) << "let go of fire";
  StepSeconds(7.0);
  EXPECT_EQ(gun->NowShot.get(), nullptr) << "and it fires no more";
}

TEST_F(EffectsSceneTest, SlidersTuneTheShootersBeamAndShowTheirValues) {
  EXPECT_EQ(shooter().BeamColor, (engine::Color{1.1f, 0.1f, 0.1f, 1.0f}));
  EXPECT_EQ(Text("AnmSliderValue"), "0.10");
  EXPECT_EQ(Text("LengthSliderValue"), "32.0");
  ASSERT_TRUE(events().SetValue(game::obj::AnmSlider, 0.2f));
  ASSERT_TRUE(events().SetValue(game::obj::ScaleSlider, 1.5f));
  ASSERT_TRUE(events().SetValue(game::obj::LengthSlider, 12.0f));
  ASSERT_TRUE(events().SetValue(game::obj::ColorSlider, 2.0f / 3));
  // No frame runs between setting the sliders and these checks: the beam and the readouts must
  // change within the SetValue call.
  EXPECT_FLOAT_EQ(shooter().AnimationSpeed, 0.2f);
  EXPECT_FLOAT_EQ(shooter().Scale, 1.5f);
  EXPECT_FLOAT_EQ(shooter().MaxLength, 12.0f);
  EXPECT_NEAR(shooter().BeamColor.g, 1.05f, 1e-4f) << "two thirds round the wheel is green";
  EXPECT_EQ(Text("ScaleSliderValue"), "1.50");
  EXPECT_EQ(Text("LengthSliderValue"), "12.0");
  // Each slider tells the beam once however long the scene runs.
  Step(30);
  // A listener added again each frame would have raised this count by 30.
  EXPECT_EQ(Object(game::obj::ScaleSlider)->GetComponent<engine::Slider>()->onValueChanged.size(),
            2u)
      << "its readout and the beam";
}

TEST_F(EffectsSceneTest, EscapeGoesBackToTheMenu) {
  events().KeyDown("Escape");
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), game::scene::Main);
}

}  // namespace
