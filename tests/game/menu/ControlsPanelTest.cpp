// The controls panel: binding a key, Escape while waiting, the hold toggle, stored bindings that
// are no key or share one, and swapping a taken key.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ControlBindings.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunPause.h"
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
  std::string Notice(ControlsPanel& panel) {
    return panel.Notice ? panel.Notice->text() : "(no notice line)";
  }
  // What a key pressed in a run does: holds the car's slider, or pauses.
  struct Effect {
    bool holds;
    bool pauses;
  };
  Effect Press(game::PlayerSliderMovement& steering, const std::string& key) {
    Events().KeyDown(key);
    Step();
    const Effect effect{steering.IsPressed,
                        engine::FindObjectOfType<game::PlayUi>()->pause->PausePanel->activeSelf()};
    Events().KeyUp(key);
    Step();
    if (effect.pauses) Tap("Escape");  // back to the run for the next key
    return effect;
  }
  game::PlayerSliderMovement& Run() {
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

// A key that another action of the device has trades places: the other takes the old keys.
TEST_F(ControlsPanelTest, AKeyAnotherActionHasTradesPlacesWithTheOldOne) {
  struct Case {
    int cell;
    const char* key;
    const char* shown;
    int other;
    const char* otherShown;
    const char* notice;
  };
  ControlsPanel& panel = OpenControls();
  for (const Case& c : {
           Case{4, "P", "P", 6, "Space", "P was PAUSE: PAUSE is now Space"},
           Case{6, "Space", "Space", 4, "P", "Space was HOLD & FIRE: HOLD & FIRE is now P"},
           Case{0, "D", "D", 2, "Right / Left / A",
                "D was STEER RIGHT: STEER RIGHT is now Right / Left / A"},
           Case{5, "PadStart", "Start", 7, "A / RT", "Start was PAUSE: PAUSE is now A / RT"},
           Case{0, "A", "A", 2, "Right / D", ""},  // its own key: nothing to trade
       }) {
    SCOPED_TRACE(std::string("Rebind") + std::to_string(c.cell) + " " + c.key);
    ASSERT_TRUE(Events().Click(game::menu::ResetControls));
    ASSERT_TRUE(Events().Click(std::string(game::menu::Rebind) + std::to_string(c.cell)));
    Tap(c.key);
    EXPECT_EQ(Cell(panel, c.cell), c.shown);
    EXPECT_EQ(Cell(panel, c.other), c.otherShown);
    EXPECT_EQ(Notice(panel), c.notice);
  }
  ASSERT_TRUE(Events().Click("Rebind1"));
  EXPECT_EQ(Notice(panel), "") << "the next rebinding clears the line";
}

TEST_F(ControlsPanelTest, HoldAndPauseNeverShareAKeyInTheRun) {
  ControlsPanel& panel = OpenControls();
  ASSERT_TRUE(Events().Click("Rebind4"));
  Tap("O");
  ASSERT_TRUE(Events().Click("Rebind6"));
  Tap("O");
  EXPECT_EQ(Cell(panel, 4), "P");
  EXPECT_EQ(Cell(panel, 6), "O");

  game::PlayerSliderMovement& steering = Run();
  const Effect o = Press(steering, "O");
  EXPECT_TRUE(o.pauses);
  EXPECT_FALSE(o.holds);
  const Effect p = Press(steering, "P");
  EXPECT_TRUE(p.holds) << "the car fires by the key that hold took";
  EXPECT_FALSE(p.pauses);
}

// Bindings stored before keys were traded may share one; each key then serves one action.
TEST_F(ControlsPanelTest, StoredBindingsThatShareAKeyLoadWithEachKeyOnce) {
  using Action = ControlBindings::Action;
  using Keys = std::vector<std::string>;
  struct Case {
    std::vector<std::pair<const char*, const char*>> stored;
    Keys left, right, hold, pause;
  };
  LoadScene(game::scene::Main);
  for (const Case& c : {
           // Both by hand with one key: the first action keeps it.
           Case{{{"hold", "O"}, {"pause", "O"}}, {"Left", "A"}, {"Right", "D"}, {"O"}, {"P"}},
           // An action with other keys gives the shared one up.
           Case{{{"hold", "D"}}, {"Left", "A"}, {"Right"}, {"D"}, {"P"}},
           // One key each: the action on its defaults keeps it.
           Case{{{"steerLeft", "Space"}}, {"Left", "A"}, {"Right", "D"}, {"Space"}, {"P"}},
           // Left with none, an action falls back to its defaults.
           Case{{{"pause", "Space|Left"}}, {"Left", "A"}, {"Right", "D"}, {"Space"}, {"P"}},
       }) {
    ControlBindings::Reset();
    std::string trace;
    for (const auto& [action, keys] : c.stored) {
      engine::Prefs().SetString(std::string("controls.") + action + ".keys", keys);
      trace += std::string(action) + "=" + keys + " ";
    }
    SCOPED_TRACE(trace);
    auto keys = [](Action action) {
      return ControlBindings::Keys(action, ControlBindings::Device::kKeys);
    };
    EXPECT_EQ(keys(Action::kSteerLeft), c.left);
    EXPECT_EQ(keys(Action::kSteerRight), c.right);
    EXPECT_EQ(keys(Action::kHold), c.hold);
    EXPECT_EQ(keys(Action::kPause), c.pause);
  }
}

TEST_F(ControlsPanelTest, AnOldSaveWhereHoldAndPauseShareAKeyStillFiresAndMendsOnTheNextBinding) {
  engine::Prefs().SetString("controls.hold.keys", "O");
  engine::Prefs().SetString("controls.pause.keys", "O");
  ControlsPanel& panel = OpenControls();
  EXPECT_EQ(Cell(panel, 4), "O");
  EXPECT_EQ(Cell(panel, 6), "P");
  // Trading the kept key writes the whole set as the panel shows it.
  ASSERT_TRUE(Events().Click("Rebind6"));
  Tap("O");
  EXPECT_EQ(Cell(panel, 4), "P");
  EXPECT_EQ(*engine::Prefs().GetString("controls.hold.keys"), "P");
  EXPECT_EQ(*engine::Prefs().GetString("controls.pause.keys"), "O");
  EXPECT_EQ(*engine::Prefs().GetString("controls.steerLeft.keys"), "") << "defaults stay unset";

  engine::Prefs().SetString("controls.hold.keys", "O");
  engine::Prefs().SetString("controls.pause.keys", "O");
  game::PlayerSliderMovement& steering = Run();
  const Effect o = Press(steering, "O");
  EXPECT_TRUE(o.holds);
  EXPECT_FALSE(o.pauses);
  EXPECT_TRUE(Press(steering, "P").pauses);
}

}  // namespace
