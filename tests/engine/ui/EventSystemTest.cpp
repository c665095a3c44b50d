// The event system's input: sliders dragged and steered by keys and stick, clicks, greyed-out and
// topmost controls, named buttons and the pointer.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ReplayScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Writes what the controls tell it.
class Listener : public engine::Behaviour {
 public:
  // Calls in the order they came; tests compare the whole list or look at its ends.
  std::vector<std::string> heard;
  void Down() { heard.push_back("down"); }
  void Up() { heard.push_back("up"); }
  // Keeps one decimal without a point: 2.0 becomes "value 20". The cast cuts towards zero, so a
  // value just short of 2 would read 19.
  void Changed(float v) { heard.push_back("value " + std::to_string(int(v * 10))); }
  void Clicked(std::string arg) { heard.push_back("click " + arg); }
};

// Scene shared by the tests below: an event system, a canvas, a listener, and a recorder that
// copies each line it gets.
class EventSystemTest : public testing_support::EngineFixture {
 protected:
  EventSystemTest() {
    events = engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = engine::CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    listener = engine::CreateObject("Listener")->AddComponent<Listener>();
    // The callback writes through this, so it is only good while the fixture lives; the returned
    // subscription is kept as a member rather than dropped.
    recording = engine::EventSystem::recorders.Add(
        [this](const std::string& line) { recorded.push_back(line); });
  }

  // Values run from -5 to 5, so on a slider 1000 wide each 100 units of travel are worth 1 and the
  // middle is 0. The listener is attached last, which keeps anything the range setup does to the
  // value out of heard.
  engine::Slider* MakeSlider(const std::string& name, float x, float y, float w, float h) {
    GameObject* o = engine::CreateObject(name, canvas);
    o->AddComponent<engine::RectTransform>()->SetRect(x, y, w, h);
    auto* s = o->AddComponent<engine::Slider>();
    s->SetMinValue(-5.0f);
    s->SetMaxValue(5.0f);
    s->onPointerDown.emplace_back(listener, &Listener::Down);
    s->onPointerUp.emplace_back(listener, &Listener::Up);
    s->AddValueListener(listener, &Listener::Changed);
    return s;
  }
  // A click tells the listener what (the button's name unless given).
  engine::Button* MakeButton(const std::string& name, float x, float y,
                             GameObject* parent = nullptr, std::string what = "") {
    GameObject* o = engine::CreateObject(name, parent ? parent : canvas);
    o->AddComponent<engine::RectTransform>()->SetRect(x, y, 200, 100);
    auto* b = o->AddComponent<engine::Button>();
    b->AddListener(listener, &Listener::Clicked, what.empty() ? name : what);
    return b;
  }

  engine::EventSystem* events;
  GameObject* canvas;
  Listener* listener;
  std::vector<std::string> recorded;
  // Being declared last, it is destroyed before recorded, the list its callback appends to.
  engine::Subscription recording;
};

TEST_F(EventSystemTest, DraggingASliderPressesMovesAndReleasesIt) {
  MakeSlider("Steer", 0, 1700, 1000, 200);
  events->PointerDown({500, 1800});  // the middle: value 0
  events->PointerMove({700, 1800});  // 1/5 of the length further: +2
  events->PointerUp({700, 1800});
  // The press sets 0, which the slider already has, so the listener hears no change, while the
  // recorder gets a value line for the press as well.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"down", "value 20", "up"}));
  EXPECT_EQ(recorded, (std::vector<std::string>{"press Steer", "value Steer 0", "value Steer 2",
                                                "release Steer"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenReleasedOverIt) {
  engine::Button* b = MakeButton("Play", 100, 100);
  events->PointerDown({150, 150});
  events->PointerUp({150, 150});
  events->PointerDown({150, 150});
  events->PointerUp({900, 900});  // dragged off: no click
  b->interactable = false;
  events->PointerDown({150, 150});
  events->PointerUp({150, 150});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"click Play"}));
  // The greyed-out button is still there: the press ends on it, not on the world.
  EXPECT_EQ(recorded, (std::vector<std::string>{"click Play"}));
}

TEST_F(EventSystemTest, AGreyedOutControlTakesThePressFromWhatLiesUnderIt) {
  MakeButton("Under", 100, 100);
  MakeSlider("Steer", 0, 100, 1000, 200);
  MakeButton("Greyed", 100, 100)->interactable = false;
  events->PointerDown({150, 150});
  events->PointerUp({150, 150});
  EXPECT_EQ(listener->heard, std::vector<std::string>{});
  EXPECT_TRUE(recorded.empty());
}

TEST_F(EventSystemTest, TopmostControlTakesThePointer) {
  MakeButton("Under", 100, 100);
  MakeButton("Over", 150, 150);  // drawn later, overlaps
  GameObject* top = engine::CreateObject("TopCanvas");
  top->AddComponent<engine::Canvas>()->sortingOrder = 5;
  MakeButton("OnTopCanvas", 0, 100, top);
  GameObject* hiddenParent = engine::CreateObject("Hidden", canvas);
  MakeButton("HiddenButton", 500, 500, hiddenParent);
  // Only the parent is switched off; the button's own flag is untouched. The tap at (550, 550)
  // therefore checks that a control hidden through its parent takes no pointer.
  hiddenParent->SetActive(false);

  auto tap = [&](float x, float y) {
    events->PointerDown({x, y});
    events->PointerUp({x, y});
  };
  // Buttons are 200 x 100: Under at (100, 100), Over at (150, 150), OnTopCanvas at (0, 100).
  tap(180, 180);  // all three overlap here
  // Over covers x 150 to 350 and y 150 to 250, so it shares this point with Under, and the button
  // made later wins.
  tap(260, 190);  // Under and Over
  tap(120, 120);  // Under and OnTopCanvas
  tap(550, 550);  // only the hidden button
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"click OnTopCanvas", "click Over", "click OnTopCanvas"}));
}

TEST_F(EventSystemTest, KeysSteerAndHoldASliderAndClickButtons) {
  engine::Slider* s = MakeSlider("Steer", 0, 1700, 1000, 200);
  events->BindKeySlider({"Steer", {"Left", "A"}, {"Right", "D"}, {"Space"}, 4.0f});
  engine::Button* resume = MakeButton("OnResume", 0, 0);
  resume->gameObject().SetActive(false);
  events->BindKeyClick("Escape", {resume, MakeButton("OnPause", 300, 0)});

  events->KeyDown("Right");
  for (int i = 0; i < 30; ++i) events->Tick(1.0f / 60.0f);  // half a second at 4 per second
  EXPECT_NEAR(s->value(), 2.0f, 1e-4);
  events->KeyDown("Space");
  events->KeyUp("Right");
  events->Tick(0.5f);
  EXPECT_NEAR(s->value(), 2.0f, 1e-4) << "Space holds without moving";
  events->KeyUp("Space");
  events->KeyDown("Escape");
  ASSERT_GE(listener->heard.size(), 3u);
  EXPECT_EQ(listener->heard.front(), "down");
  EXPECT_EQ(listener->heard[listener->heard.size() - 2], "up");
  EXPECT_EQ(listener->heard.back(), "click OnPause");
}

// A key clicks the buttons it was bound to, not whatever bears their names: a namesake shown
// before one is left alone, and a bound button destroyed since is passed over, even when
// another of its name has come.
TEST_F(EventSystemTest, AKeyClicksTheButtonsItWasBoundTo) {
  MakeButton("OnPause", 600, 0, nullptr, "namesake");
  engine::Button* gone = MakeButton("OnResume", 0, 0);
  events->BindKeyClick("Escape", {gone, MakeButton("OnPause", 300, 0, nullptr, "bound")});
  world().DestroyImmediate(&gone->gameObject());
  MakeButton("OnResume", 0, 300, nullptr, "new resume");
  events->KeyDown("Escape");
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"click bound"}));
}

TEST_F(EventSystemTest, StickSteersLikeTheKeys) {
  engine::Slider* s = MakeSlider("Steer", 0, 1700, 1000, 200);
  events->BindKeySlider({"Steer", {"Left"}, {"Right"}, {}, 4.0f});
  // Half deflection gives half speed: -0.5 times 4 per second for one second is -2.
  events->SetStickX(-0.5f);
  events->Tick(1.0f);
  EXPECT_NEAR(s->value(), -2.0f, 1e-4);
  // The release comes with this call, without a tick.
  events->SetStickX(0.05f);  // inside the dead zone: let go
  EXPECT_EQ(listener->heard.back(), "up");
}

// What a behaviour sees of a named button in its Update.
class ButtonProbe : public engine::Behaviour {
 public:
  bool held = false, down = false, up = false;
  // Reads the answers while the frame runs and keeps the latest, for the test to compare after
  // Step.
  void Update() override {
    auto* events = engine::EventSystem::current();
    held = events->GetButton("Fire");
    down = events->GetButtonDown("Fire");
    up = events->GetButtonUp("Fire");
  }
};

TEST_F(EventSystemTest, NamedButtonsFollowTheirKeysAndTellAFrameWhenTheyChanged) {
  MakeButton("Play", 100, 100);
  // Either input holds Fire, so it goes up only when both have been let go.
  events->BindButton("Fire", {"Z", engine::EventSystem::kMouseLeft});
  auto* probe = engine::CreateObject("Probe")->AddComponent<ButtonProbe>();
  struct Case {
    const char* name;
    std::function<void()> input;
    bool held, down, up;
  };
  // The rows form one sequence: each starts with the keys and presses the row before left behind,
  // so they cannot be reordered or run alone.
  const Case cases[] = {
      {"nothing yet", [] {}, false, false, false},
      {"a key goes down", [&] { events->KeyDown("Z"); }, true, true, false},
      {"held on", [] {}, true, false, false},
      {"a press on the world while held",
       [&] {
         // No control lies here, so the press counts as the left mouse key. Fire is already held
         // by Z, hence no second down.
         events->PointerDown({900, 900});
       },
       true, false, false},
      {"one of two let go", [&] { events->KeyUp("Z"); }, true, false, false},
      {"the last let go",
       [&] {
         events->PointerUp({900, 900});
       },
       false, false, true},
      {"a press on a control is not the world's",
       [&] {
         // Play takes this press, so Fire stays up; the release over Play in the next row makes
         // the single click checked at the end.
         events->PointerDown({150, 150});
       },
       false, false, false},
      {"down and up within one frame",
       [&] {
         events->PointerUp({150, 150});
         // Both edges fall before the next Update, so that frame sees down and up together though
         // Fire is no longer held.
         events->KeyDown("Z");
         events->KeyUp("Z");
       },
       false, true, true},
      {"an unbound key", [&] { events->KeyDown("X"); }, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.input();
    Step();
    EXPECT_EQ(probe->held, c.held);
    EXPECT_EQ(probe->down, c.down);
    EXPECT_EQ(probe->up, c.up);
  }
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"click Play"}));
}

TEST_F(EventSystemTest, PointerIsFollowedWithoutAButtonAndItsMotionLastsAFrame) {
  EXPECT_FALSE(events->pointerPosition());
  events->PointerMove({100, 100});
  events->PointerMove({130, 90});
  EXPECT_EQ(*events->pointerPosition(), glm::vec2(130, 90));
  // Only the step from (100, 100) to (130, 90) counts; the first move has no earlier position to
  // measure from.
  EXPECT_EQ(events->pointerDelta(), glm::vec2(30, -10));
  Step();
  EXPECT_EQ(events->pointerDelta(), glm::vec2(0, 0));
  EXPECT_EQ(*events->pointerPosition(), glm::vec2(130, 90));
}

}  // namespace

namespace {

// However a press is made, hiding the control ends it there and then, and a key still held
// presses it again once it is back.
TEST_F(EventSystemTest, HidingAHeldControlEndsItsPressWhateverHeldIt) {
  struct Case {
    const char* name;
    std::function<void()> press, letGo;
    // Keys and the stick are states that still hold when the slider returns, so they press it
    // again; a pointer press is a single event, and a new one is needed.
    bool pressedAgainWhenShown;
  };
  const Case cases[] = {
      {"a key", [&] { events->KeyDown("Space"); }, [&] { events->KeyUp("Space"); }, true},
      {"the stick", [&] { events->SetStickX(0.9f); }, [&] { events->SetStickX(0.0f); }, true},
      {"the mouse",
       [&] {
         events->PointerDown({500, 1800});
       },
       [&] {
         events->PointerUp({500, 1800});
       },
       false},
      {"a finger",
       [&] {
         events->PointerDown({500, 1800}, 7);
       },
       [&] {
         events->PointerUp({500, 1800}, 7);
       },
       false},
  };
  engine::Slider* s = MakeSlider("Steer", 0, 1700, 1000, 200);
  events->BindKeySlider({"Steer", {"Left"}, {"Right"}, {"Space"}, 4.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the press and release that closed the previous case, which would spoil the counts.
    listener->heard.clear();
    c.press();
    Step();
    ASSERT_TRUE(s->pressed());
    s->gameObject().SetActive(false);
    // Checked before the next Step: hiding itself must end the press, not the frame after it.
    EXPECT_FALSE(s->pressed());
    // One frame passes while the slider is hidden; another after it is shown gives a held key or
    // stick the chance to take it again.
    Step();
    s->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(s->pressed(), c.pressedAgainWhenShown);
    // In the pointer cases the press is already over, so this late lift must not add a second up.
    c.letGo();
    Step();
    EXPECT_FALSE(s->pressed());
    int downs = int(std::count(listener->heard.begin(), listener->heard.end(), "down"));
    int ups = int(std::count(listener->heard.begin(), listener->heard.end(), "up"));
    EXPECT_EQ(downs, c.pressedAgainWhenShown ? 2 : 1);
    EXPECT_EQ(ups, downs) << "every press ends";
    // And the next press works.
    c.press();
    EXPECT_TRUE(s->pressed());
    c.letGo();
  }
}

TEST_F(EventSystemTest, EachFingerKeepsTheControlItPressed) {
  engine::Slider* s = MakeSlider("Steer", 0, 1700, 1000, 200);
  MakeButton("Play", 100, 100);
  events->PointerDown({500, 1800}, 1);
  events->PointerDown({150, 150}, 2);  // a second finger on a button
  // Were the other fingers heeded, x 600 would set the slider to 1 and x 900 to 4.
  events->PointerMove({600, 1800}, 2);
  events->PointerDown({900, 1800}, 3);  // and a third on the held slider: ignored
  events->PointerMove({900, 1800}, 3);
  EXPECT_FLOAT_EQ(s->value(), 0.0f) << "only the finger that pressed it moves it";
  // Finger 2 left the button and came back; it still clicks, since the lift is over the button it
  // pressed.
  events->PointerUp({150, 150}, 2);
  events->PointerUp({900, 1800}, 3);
  EXPECT_TRUE(s->pressed()) << "other fingers' lifts leave it held";
  events->PointerMove({700, 1800}, 1);
  EXPECT_FLOAT_EQ(s->value(), 2.0f);
  events->PointerUp({700, 1800}, 1);
  EXPECT_FALSE(s->pressed());
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"down", "click Play", "value 20", "up"}));
}

// A finger's hold ends when its control is hidden; once it shows again and a key or another
// finger holds it, the first finger coming up lets nothing go.
TEST_F(EventSystemTest, AHoldAHideEndedIsNoLongerThePointers) {
  engine::Slider* s = MakeSlider("Steer", 0, 1700, 1000, 200);
  events->BindKeySlider({"Steer", {"Left"}, {"Right"}, {"Space"}, 4.0f});
  struct Case {
    const char* name;
    bool byKey;
    std::function<void()> takeAgain;
  };
  const Case cases[] = {
      {"a key", true, [&] { events->KeyDown("Space"); }},
      {"another finger", false,
       [&] {
         events->PointerDown({500, 1800}, 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events->PointerDown({100, 1800}, 1);
    ASSERT_TRUE(s->pressed());
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->pressed());
    s->gameObject().SetActive(true);
    c.takeAgain();
    ASSERT_TRUE(s->pressed());
    events->PointerMove({900, 1800}, 1);
    events->PointerUp({900, 1800}, 1);
    EXPECT_TRUE(s->pressed()) << "still held";
    EXPECT_LT(s->value(), 4.0f) << "the first finger no longer drags it";
    events->PointerMove({800, 1800}, 2);
    EXPECT_FLOAT_EQ(s->value(), c.byKey ? -4.0f : 3.0f) << "the other finger drags it";
    events->KeyUp("Space");
    events->PointerUp({800, 1800}, 2);
    EXPECT_FALSE(s->pressed());
    s->SetValue(0.0f);
  }
}

TEST_F(EventSystemTest, ASliderThatDoesNotJumpFollowsThePointersTravel) {
  engine::Slider* s = MakeSlider("Steer", 0, 1700, 1000, 200);
  s->jumpsToPointer = false;
  s->SetValue(1.0f);
  // Leaves only what the pointer causes in the list.
  listener->heard.clear();
  events->PointerDown({900, 1800});  // far right of the knob
  // Jumping to x 900 would have given 4.
  EXPECT_FLOAT_EQ(s->value(), 1.0f) << "a press is no jump";
  events->PointerMove({800, 1800});  // 1/10 of the length back: -1
  EXPECT_FLOAT_EQ(s->value(), 0.0f);
  events->PointerUp({800, 1800});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"down", "value 0", "up"}));
}

TEST_F(EventSystemTest, KeysReachNothingUnderAModalCanvas) {
  engine::Slider* s = MakeSlider("Steer", 0, 1700, 1000, 200);
  events->BindKeySlider({"Steer", {"Left"}, {"Right"}, {"Space"}, 4.0f});
  engine::Button* pause = MakeButton("OnPause", 300, 0);
  GameObject* cover = engine::CreateObject("Video");
  auto* coverCanvas = cover->AddComponent<engine::Canvas>();
  coverCanvas->sortingOrder = 10;
  coverCanvas->modal = true;
  events->BindKeyClick("Escape", {pause});
  events->BindKeyClick("Return", {MakeButton("Skip", 0, 0, cover)});
  events->KeyDown("Escape");
  events->KeyDown("Space");
  Step();
  EXPECT_FALSE(s->pressed());
  events->KeyDown("Return");
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"click Skip"}))
      << "the cover's own keys work";
  cover->SetActive(false);
  Step();
  EXPECT_TRUE(s->pressed()) << "the held key takes the slider once the cover is gone";
}

}  // namespace

namespace {

// Adds panels with focus scopes to the scene. The active panel on top owns the focus: its primary
// gets it first, and Escape clicks its back button.
class FocusTest : public EventSystemTest {
 protected:
  engine::FocusScope* Scope(GameObject* panel, engine::Selectable* primary,
                            engine::Button* back = nullptr) {
    auto* scope = panel->AddComponent<engine::FocusScope>();
    scope->primary = primary;
    scope->back = back;
    return scope;
  }
  GameObject* Panel(const std::string& name) {
    GameObject* panel = engine::CreateObject(name, canvas);
    panel->AddComponent<engine::RectTransform>()->Stretch();
    return panel;
  }
  // No frame runs here, so focus moves and clicks checked after it come from the key calls alone.
  void Tap(const std::string& key) {
    events->KeyDown(key);
    events->KeyUp(key);
  }
  // Gives "-" when no ring is shown, which does not mean that nothing has focus: keys may still
  // press a control after the mouse has hidden the ring.
  std::string Focused() {
    engine::Selectable* f = events->VisibleFocus();
    return f ? f->gameObject().name : "-";
  }
};

TEST_F(FocusTest, KeysWalkThePanelOnTopPressWhatHasFocusAndGoBack) {
  // A menu of two rows, and a pop-up over it.
  GameObject* menu = Panel("Menu");
  engine::Button* play = MakeButton("Play", 400, 800, menu);
  MakeButton("Garage", 100, 1100, menu);
  MakeButton("Store", 700, 1100, menu);
  engine::Slider* volume = MakeSlider("Volume", 100, 1400, 800, 100);
  // MakeSlider puts its slider directly on the canvas, so it is moved here to be among the
  // controls under the menu's scope.
  volume->transform().SetParent(&menu->transform());
  Scope(menu, play);
  GameObject* popup = Panel("Popup");
  engine::Button* ok = MakeButton("Ok", 400, 900, popup);
  engine::Button* close = MakeButton("Close", 800, 300, popup);
  Scope(popup, ok, close);
  popup->SetActive(false);
  listener->heard.clear();

  struct Step {
    const char* key;
    const char* focused;
  };
  // Garage and Store lie equally far to either side below Play, and Garage, made first, is the one
  // Down picks. An arrow with nothing in its direction leaves the focus where it is, and Tab goes
  // round from the last control to the first.
  const Step walk[] = {{"Down", "Play"},  // the first key only shows the ring
                       {"Down", "Garage"}, {"Right", "Store"}, {"Right", "Store"}, {"Up", "Play"},
                       {"Tab", "Garage"},  {"Tab", "Store"},   {"Tab", "Volume"},  {"Tab", "Play"}};
  for (const Step& s : walk) {
    Tap(s.key);
    EXPECT_EQ(Focused(), s.focused) << "after " << s.key;
  }
  Tap("Down");
  Tap("Down");
  ASSERT_EQ(Focused(), "Volume");
  // On a slider, Right changes the value instead of moving the focus: the range is 10, so one tap
  // adds 0.5 to 0.
  Tap("Right");
  EXPECT_FLOAT_EQ(volume->value(), 0.5f) << "a twentieth of its range";
  Tap("Up");
  Tap("Up");
  Tap("Return");
  EXPECT_EQ(listener->heard.back(), "click Play");

  popup->SetActive(true);
  EXPECT_EQ(Focused(), "Ok") << "a panel opens on its primary action";
  // Close lies above Ok and the only controls further down are the menu's, so a search across
  // panels would leave the pop-up.
  Tap("Down");
  EXPECT_EQ(Focused(), "Ok") << "nothing under the pop-up is reached";
  Tap("Escape");
  EXPECT_EQ(listener->heard.back(), "click Close");
  // Close only tells the listener, so the pop-up has to be hidden by hand; the menu then has its
  // old focus back.
  popup->SetActive(false);
  EXPECT_EQ(Focused(), "Play");

  events->PointerMove({10, 10});
  EXPECT_EQ(Focused(), "-") << "the mouse hides the ring";
  // The last entry so far is the click on Close, so a click on Play at the end must be a new one.
  Tap("Space");
  EXPECT_EQ(listener->heard.back(), "click Play") << "yet keys still press what has focus";
}

TEST_F(FocusTest, AHudTakesNoFocusItsKeysSteerAndBackPauses) {
  GameObject* hud = Panel("Hud");
  engine::Slider* steer = MakeSlider("Steer", 0, 1700, 1000, 200);
  steer->transform().SetParent(&hud->transform());
  engine::Button* pause = MakeButton("Pause", 800, 0, hud);
  // Not navigable, so the arrows are left to the key slider and no ring appears, but the scope's
  // back button still answers Escape without a BindKeyClick.
  Scope(hud, nullptr, pause)->navigable = false;
  events->BindKeySlider({"Steer", {"Left"}, {"Right"}, {"Space"}, 4.0f});
  listener->heard.clear();
  events->KeyDown("Right");
  events->Tick(0.5f);
  EXPECT_NEAR(steer->value(), 2.0f, 1e-4);
  EXPECT_EQ(Focused(), "-");
  events->KeyUp("Right");
  Tap("Escape");
  EXPECT_EQ(listener->heard.back(), "click Pause");
}

// After the pointer the first arrow only brings the ring up where the focus is; where the ring
// is up already (keys were used last, on another scene or on a HUD they steer) it moves at once.
TEST_F(FocusTest, WhereTheRingIsUpTheFirstArrowMovesIt) {
  GameObject* results = Panel("Results");
  MakeButton("Home", 100, 1000, results);
  Scope(results, MakeButton("Again", 500, 1000, results));
  GameObject* hud = Panel("Hud");
  MakeSlider("Steer", 0, 1700, 1000, 200)->transform().SetParent(&hud->transform());
  Scope(hud, nullptr)->navigable = false;
  events->BindKeySlider({"Steer", {"A"}, {"D"}, {}, 4.0f});
  hud->SetActive(false);

  events->PointerMove({10, 10});
  Tap("Left");
  EXPECT_EQ(Focused(), "Again") << "after the pointer";

  engine::DestroyImmediate(&events->gameObject());  // the next scene's, keys being the last
  events = engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  EXPECT_EQ(Focused(), "Again");
  Tap("Left");
  EXPECT_EQ(Focused(), "Home") << "on a new scene";

  events->PointerMove({10, 10});
  results->SetActive(false);
  hud->SetActive(true);
  Tap("D");
  hud->SetActive(false);
  results->SetActive(true);
  EXPECT_EQ(Focused(), "Home");
  Tap("Right");
  EXPECT_EQ(Focused(), "Again") << "after keys steered the HUD";
}

// A modal canvas is the top of everything: under it no key, pad button or pointer reaches a
// control, be the cover a video with a skip of its own or bare, and no ring is drawn there.
TEST_F(FocusTest, NothingUnderAModalCanvasHearsAKeyAPadButtonOrAPointer) {
  GameObject* menu = Panel("Menu");
  engine::Button* play = MakeButton("Play", 400, 800, menu);
  MakeButton("Store", 700, 800, menu);
  engine::Slider* steer = MakeSlider("Steer", 0, 1700, 1000, 200);
  steer->transform().SetParent(&menu->transform());
  Scope(menu, play, MakeButton("Quit", 800, 100, menu));
  events->BindKeyClick("P", {play});
  events->BindKeySlider({"Steer", {"A"}, {"D"}, {"H"}, 4.0f});
  Tap("Tab");  // keys were used: the ring is up
  ASSERT_EQ(Focused(), "Store");
  Tap("Left");
  ASSERT_EQ(Focused(), "Play");

  struct Cover {
    const char* name;
    bool withSkip;
  };
  const char* keys[] = {"Return",   "PadA", "Space", "Escape", "PadB", "Backspace", "Right",
                        "PadRight", "Down", "Tab",   "P",      "H",    "A"};
  for (const Cover& cover : {Cover{"a video", true}, Cover{"a bare modal canvas", false}}) {
    GameObject* video = engine::CreateObject("Video");
    auto* videoCanvas = video->AddComponent<engine::Canvas>();
    videoCanvas->sortingOrder = 10;
    videoCanvas->modal = true;
    if (cover.withSkip) {
      engine::Button* skip = MakeButton("Skip", 0, 0, video);
      Scope(video, skip, skip);
    }
    auto heardBelow = [&] {
      auto& heard = listener->heard;
      return std::count_if(heard.begin(), heard.end(),
                           [](const std::string& h) { return h != "click Skip"; });
    };
    for (const char* key : keys) {
      SCOPED_TRACE(std::string(cover.name) + ", " + key);
      listener->heard.clear();
      events->KeyDown(key);
      Step();
      events->KeyUp(key);
      EXPECT_EQ(heardBelow(), 0);
      EXPECT_FALSE(steer->pressed());
      EXPECT_EQ(Focused(), cover.withSkip ? "Skip" : "-");
    }
    SCOPED_TRACE(std::string(cover.name) + ", the pointer");
    listener->heard.clear();
    recorded.clear();
    events->PointerDown({450, 850});
    events->PointerUp({450, 850});
    EXPECT_EQ(heardBelow(), 0);
    EXPECT_TRUE(recorded.empty()) << "nor does the world hear it";
    engine::Destroy(video);
    Step();
  }
  events->KeyDown("Return");
  EXPECT_EQ(listener->heard.back(), "click Play") << "once the cover has gone";
}

}  // namespace

namespace {

// The focus waits on the panel's first control while its primary action is hidden (a count
// that may be skipped), and moves to the primary the moment it shows, unless the player has
// moved it meanwhile.
TEST_F(FocusTest, ThePrimaryActionTakesTheFocusWhenItShowsUntilThePlayerMovesIt) {
  GameObject* results = Panel("Results");
  MakeButton("Skip", 0, 0, results);
  engine::Button* again = MakeButton("Again", 500, 1000, results);
  MakeButton("Home", 100, 1000, results);
  Scope(results, again);
  again->gameObject().SetActive(false);
  // Shows the ring on Skip, the panel's first child, without moving on to a lower button.
  Tap("Down");
  EXPECT_EQ(Focused(), "Skip");
  again->gameObject().SetActive(true);
  EXPECT_EQ(Focused(), "Again");
  // Goes from Again at x 500 to Home at x 100 in the same row. This move is the player's own,
  // which is why showing the primary once more no longer takes the focus.
  Tap("Left");
  again->gameObject().SetActive(false);
  again->gameObject().SetActive(true);
  EXPECT_EQ(Focused(), "Home") << "the player's choice stays";
}

}  // namespace

namespace {

// A recording keeps keys as keys, what they lead to is not written again, and a key name with
// a space goes through the one-word form and back.
TEST_F(EventSystemTest, KeysAreRecordedAsKeysAndReplayAsThem) {
  events->BindKeyClick("Escape", {MakeButton("OnPause", 300, 0)});
  events->KeyDown("Left Shift");
  events->KeyDown("Escape");
  events->KeyUp("Escape");
  EXPECT_EQ(recorded,
            (std::vector<std::string>{"key Left_Shift down", "key Escape down", "key Escape up"}));
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"click OnPause"}));

  std::istringstream lines("4 key Left_Shift up\n");
  std::string error;
  auto script = engine::ReplayScript::Parse(lines, error);
  ASSERT_TRUE(script) << error;
  script->Feed(4, *events);
  EXPECT_FALSE(events->GetKey("Left Shift"));
}

}  // namespace

namespace {

// Two panels with a button of the same name: a hit is recorded by a path that tells them
// apart, and a path finds the right one again; a name alone still finds the first.
TEST_F(EventSystemTest, ControlsOfOneNameAreToldApartByTheirPath) {
  GameObject* garage = engine::CreateObject("Garage", canvas);
  // The inner call runs first, giving Paint/Shop, so the two Back buttons sit at different depths.
  GameObject* paint = engine::CreateObject("Shop", engine::CreateObject("Paint", canvas));
  MakeButton("Back", 0, 0, garage, "garage");
  MakeButton("Back", 500, 500, paint, "paint");

  events->PointerDown({550, 550});
  events->PointerUp({550, 550});
  // One parent name is enough to tell the two buttons apart, so the path starts at Shop and leaves
  // out Paint.
  EXPECT_EQ(recorded, (std::vector<std::string>{"click Shop/Back"}));
  // A path may skip levels: Shop lies between Paint and Back.
  EXPECT_TRUE(events->Click("Paint/Back"));
  EXPECT_TRUE(events->Click("Back"));
  // Fails because Shop is not under Garage, though objects of all three names exist.
  EXPECT_FALSE(events->Click("Garage/Shop/Back"));
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"click paint", "click paint", "click garage"}));
}

}  // namespace
