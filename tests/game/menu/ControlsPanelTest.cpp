/*
 * Rebinds controls in the menu's panel and then starts a run to see whether steering obeys them. A
 * click on a cell's rebind button makes the panel wait for a key, and the next suitable Tap is
 * stored as the binding. Bindings travel from the menu to the run through the settings store, so
 * the tests change them first and load the run afterwards. The last test skips the panel and reads
 * damaged bindings straight through ControlBindings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "game/core/ControlBindings.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/ControlsPanel.h"
#include "game/player/PlayerSliderMovement.h"
#include "support/GameFixture.h"

namespace {

using game::ControlBindings;
using game::ControlsPanel;

class ControlsPanelTest : public testing_support::GameFixture {
 protected:
  engine::EventSystem& Events() { return *engine::EventSystem::current(); }
  // From the settings, as a player reaches it: past the first load's wait and welcome.
  ControlsPanel& OpenControls() {
    store().SetString("Ad1Shown", "Yes");  // no promotion over it
    LoadScene(game::scene::Main);
    StepSeconds(2.2);
    engine::Find("InstructionsPanel")->SetActive(false);
    auto* controls = engine::FindObjectOfType<ControlsPanel>();
    controls->OpenControls();
    Step();
    return *controls;
  }
  std::string Cell(ControlsPanel& panel, int cell) { return panel.Cells[size_t(cell)]->text(); }
  game::PlayerSliderMovement& Run() {
    // Plenty of armour, so that hits don't end the run while the steering is being checked.
    StartRunPastTutorial(
        [](engine::SettingsStore& s) { s.SetInt(game::key::PlayerMaxArmor, 1000); });
    return *engine::FindObjectOfType<game::PlayerSliderMovement>();
  }
};

TEST_F(ControlsPanelTest, AKeyPressedAfterItsCellIsTheNewBindingInTheNextRun) {
  ControlsPanel& panel = OpenControls();
  EXPECT_EQ(Cell(panel, 4), "Space");
  EXPECT_EQ(Cell(panel, 5), "A / RT");
  ASSERT_TRUE(Events().Click("Rebind4"));
  EXPECT_EQ(Cell(panel, 4), "press a key");
  Tap("PadX");  // the other device's: waited past
  // The wait is still on after the pad button, so this key is the one that gets bound.
  Tap("Z");
  EXPECT_EQ(Cell(panel, 4), "Z");
  EXPECT_TRUE(panel.Panel->activeSelf());

  game::PlayerSliderMovement& steering = Run();
  Events().KeyDown("Space");
  Step();
  EXPECT_FALSE(steering.IsPressed) << "the old key no longer holds";
  Events().KeyUp("Space");
  Events().KeyDown("Z");
  Step();
  EXPECT_TRUE(steering.IsPressed);
  Events().KeyUp("Z");
}

TEST_F(ControlsPanelTest, EscapeWhileWaitingKeepsTheBindingAndThePanel) {
  ControlsPanel& panel = OpenControls();
  ASSERT_TRUE(Events().Click("Rebind0"));
  // The same key does two jobs: during a wait it cancels the wait, and the second press, with
  // nothing waiting, closes the panel.
  Tap("Escape");
  EXPECT_EQ(Cell(panel, 0), "Left / A");
  EXPECT_TRUE(panel.Panel->activeSelf()) << "the key went to the binding, not to the panel";
  Tap("Escape");
  EXPECT_FALSE(panel.Panel->activeSelf());
}

TEST_F(ControlsPanelTest, HoldTogglesPressesOnceToHoldAndAgainToLetGo) {
  ControlsPanel& panel = OpenControls();
  ASSERT_TRUE(Events().Click(game::menu::ToggleHold));
  EXPECT_EQ(panel.HoldTogglesLabel->text(), "HOLD TOGGLES: ON");
  game::PlayerSliderMovement& steering = Run();
  Tap("Space");
  // Lets frames pass after the key is up, so a hold that ended with the key would show.
  Step(10);
  EXPECT_TRUE(steering.IsPressed) << "held with the key up";
  Tap("Space");
  EXPECT_FALSE(steering.IsPressed);
}

TEST_F(ControlsPanelTest, AStoredBindingThatIsNoKeyOfItsDeviceGivesTheDefault) {
  LoadScene(game::scene::Main);
  // Nothing at all, a separator with no names, a pad button in the keyboard's list, and an empty
  // name between two good ones. The expected result is the full default pair, not an empty list
  // that would leave the action without a key.
  for (const char* stored : {"", "|", "PadA", "Left||A"}) {
    engine::Prefs().SetString("controls.steerLeft.keys", stored);
    EXPECT_EQ(
        ControlBindings::Keys(ControlBindings::Action::kSteerLeft, ControlBindings::Device::kKeys),
        (std::vector<std::string>{"Left", "A"}))
        << "'" << stored << "'";
  }
}

}  // namespace
