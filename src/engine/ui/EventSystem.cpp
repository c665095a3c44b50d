/*
 * Turns pointers, keys and the stick into presses, values, releases and clicks on UI controls.
 * Live input passes the gate first, then updates the held and went-down state, and ends in
 * PressControl, SetControlValue, ReleaseControl or ClickControl, which write a replay line before
 * they act. A key is recorded as a key, and a Deriving guard keeps its consequences out of the
 * recording. A key that goes down is offered to the capture, then the focus, then key clicks and
 * key sliders. Tick steers held sliders, and LateUpdate clears what lasts one frame.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/FocusSearch.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// A stick at or inside this distance from the centre counts as let go. Beyond it the raw value
// steers, so 0.3 gives 0.3 and is not rescaled.
constexpr float kStickDeadZone = 0.2f;

// std::to_chars without a precision writes the shortest text that reads back as the same float,
// whatever the locale, so a recorded value loses nothing.
std::string FloatText(float v) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The focus's keys, by SDL key name and by the names the app gives pad buttons and the stick.
const std::vector<std::string> kFocusUp{"Up", "PadUp", "StickUp"};
const std::vector<std::string> kFocusDown{"Down", "PadDown", "StickDown"};
const std::vector<std::string> kFocusLeft{"Left", "PadLeft", "StickLeft"};
const std::vector<std::string> kFocusRight{"Right", "PadRight", "StickRight"};
const std::vector<std::string> kPressFocus{"Return", "Keypad Enter", "Space", "PadA"};
const std::vector<std::string> kBack{"Escape", "Backspace", "PadB", "PadStart"};

}  // namespace

EventSystem* EventSystem::current() { return current_; }

EventSystem::~EventSystem() { OnDestroy(); }

// The newest system to wake becomes current. The focus ring gets a child object with a canvas of
// its own, so its sorting order does not depend on the panels it is drawn over.
void EventSystem::Awake() {
  current_ = this;
  GameObject* ring = gameObject().world().CreateObject("FocusRing", &gameObject());
  ring->AddComponent<Canvas>()->sortingOrder = FocusRing::kCanvasOrder;
  ring->AddComponent<FocusRing>()->color = {255, 196, 61, 255};
}

// Clears only what lasts one frame. Keys held down stay in keysDown_ until their KeyUp.
void EventSystem::LateUpdate() {
  keysWentDown_.clear();
  for (auto& [name, button] : buttons_) button.wentDown = button.wentUp = false;
  pointerDelta_ = glm::vec2(0.0f);
}

void EventSystem::OnDestroy() {
  // Another system may have become current before this one goes, and it must stay so. The check
  // also makes a second call, from the destructor, harmless.
  if (current_ == this) current_ = nullptr;
}

void EventSystem::BindKeyClick(const std::string& key, std::vector<std::string> buttons) {
  keyClicks_.emplace_back(key, std::move(buttons));
}

void EventSystem::BindButton(const std::string& button, std::vector<std::string> keys) {
  buttons_[button].keys = std::move(keys);
}

bool EventSystem::AnyHeld(const NamedButton& button) const {
  return std::any_of(button.keys.begin(), button.keys.end(),
                     [this](const std::string& key) { return GetKey(key); });
}

bool EventSystem::GetButton(const std::string& button) const {
  auto it = buttons_.find(button);
  return it != buttons_.end() && AnyHeld(it->second);
}

bool EventSystem::GetButtonDown(const std::string& button) const {
  auto it = buttons_.find(button);
  return it != buttons_.end() && it->second.wentDown;
}

bool EventSystem::GetButtonUp(const std::string& button) const {
  auto it = buttons_.find(button);
  return it != buttons_.end() && it->second.wentUp;
}

void EventSystem::TrackPointer(glm::vec2 p) {
  // Moves add up within a frame: from x 10 to 14 to 20 gives 10. The first sighting has no earlier
  // point and adds nothing.
  if (pointer_) pointerDelta_ += p - *pointer_;
  pointer_ = p;
}

// deriving_ is a depth and not a flag, so nested guards keep recording off until the outermost one
// ends.
bool EventSystem::Recording() const {
  return !recorders.empty() && deriving_ == 0 && !recordingHeld;
}

void EventSystem::Record(const std::string& line) const {
  if (Recording()) recorders.Notify(line);
}

void EventSystem::RecordKey(const std::string& key, bool down) const {
  // One word a field: "Left Shift" is written "Left_Shift".
  std::string word = key;
  std::replace(word.begin(), word.end(), ' ', '_');
  Record("key " + word + (down ? " down" : " up"));
}

template <class T>
T* EventSystem::Control(const std::string& object) const {
  GameObject* found = FindControl(object);
  return found ? found->GetComponent<T>() : nullptr;
}

namespace {

// Whether the object's ancestors hold these names, nearest last, in this order.
bool HasAncestors(const GameObject& object, const std::vector<std::string>& names, size_t count) {
  const Transform* at = object.transform().parent();
  for (size_t i = count; i > 0 && at; at = at->parent()) {
    // Names are matched from the last to the first while walking outward, and ancestors that do
    // not match are skipped. With names A, B and the control, a chain of B under X under A fits.
    // count leaves out the control's own name.
    if (at->gameObject().name == names[i - 1]) --i;
    if (i == 0) return true;
  }
  return count == 0;
}

}  // namespace

GameObject* EventSystem::FindControl(const std::string& address) const {
  World& world = gameObject().world();
  if (address.find('/') == std::string::npos) return world.Find(address);
  std::vector<std::string> names;
  std::stringstream parts(address);
  for (std::string part; std::getline(parts, part, '/');) names.push_back(part);
  // Hidden objects are passed over, so a path finds the first shown control that fits it in the
  // world's order.
  for (const auto& object : world.objects()) {
    if (object->activeInHierarchy() && object->name == names.back() &&
        HasAncestors(*object, names, names.size() - 1)) {
      return object.get();
    }
  }
  return nullptr;
}

std::string EventSystem::AddressOf(const GameObject& control) const {
  // An address is accepted only when the lookup a replay would do leads back to this very control.
  if (gameObject().world().Find(control.name) == &control) return control.name;
  // Another shown control has its name: the nearest ancestor that tells them apart goes first.
  for (const Transform* at = control.transform().parent(); at; at = at->parent()) {
    std::string address = at->gameObject().name + "/" + control.name;
    if (FindControl(address) == &control) return address;
  }
  return control.name;
}

Selectable* EventSystem::HitTest(glm::vec2 p) const {
  auto drawn = InDrawOrder<Selectable>(gameObject().world(),
                                       [](const Selectable& s) { return s.IsHittable(); });
  // What is drawn last lies on top, so the search runs backwards and stops at the first control
  // that contains the point.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    if ((*it)->Contains(p)) return *it;
  }
  return nullptr;
}

void EventSystem::PointerDown(glm::vec2 p, PointerId pointer) {
  if (Gated(true)) return;
  TrackPointer(p);
  focusShown_ = false;
  lastDevice_ = Device::kPointer;
  Selectable* hit = HitTest(p);
  if (!hit) {
    // All pointers on the world share one MouseLeft key: a second finger's KeyDown is ignored as a
    // repeat, and the key comes up only when the set is empty again.
    worldPointers_.insert(pointer);
    KeyDown(kMouseLeft);
    return;
  }
  if (hit->pressed()) return;  // held by another finger or a key
  // A button is only captured here. Its press, release and click all come together in PointerUp,
  // while a slider is pressed at once.
  captured_[pointer] = hit;
  if (auto* slider = dynamic_cast<Slider*>(hit)) {
    PressControl(*slider);
    slider->BeginDrag(p.x);
    if (slider->jumpsToPointer) SetControlValue(*slider, slider->ValueAt(p.x));
  }
}

void EventSystem::PointerMove(glm::vec2 p, PointerId pointer) {
  if (Gated(false)) return;
  TrackPointer(p);
  focusShown_ = false;
  lastDevice_ = Device::kPointer;
  auto it = captured_.find(pointer);
  auto* slider = it != captured_.end() ? dynamic_cast<Slider*>(it->second.get()) : nullptr;
  // The press can have ended during the drag, for instance when the slider was hidden. The pointer
  // then moves nothing although it still holds the capture.
  if (slider && slider->pressed()) SetControlValue(*slider, slider->DragValue(p.x));
}

void EventSystem::PointerUp(glm::vec2 p, PointerId pointer) {
  if (Gated(false)) return;
  TrackPointer(p);
  if (worldPointers_.erase(pointer)) {
    if (worldPointers_.empty()) KeyUp(kMouseLeft);
    return;
  }
  auto it = captured_.find(pointer);
  if (it == captured_.end()) return;
  Selectable* held = it->second.get();
  captured_.erase(it);
  if (!held) return;
  // A button is clicked only if the pointer comes up over it while it can still be hit, so sliding
  // off cancels. Other controls are released wherever the pointer is.
  if (auto* button = dynamic_cast<Button*>(held)) {
    if (held->IsHittable() && held->Contains(p)) ClickControl(*button);
  } else if (held->pressed()) {
    ReleaseControl(*held);
  }
}

// The address is looked up only for a recording: drags and held keys set values every frame.
void EventSystem::PressControl(Selectable& control) {
  if (Recording()) Record("press " + AddressOf(control.gameObject()));
  control.PointerDown();
}

void EventSystem::SetControlValue(Slider& slider, float value) {
  if (Recording()) Record("value " + AddressOf(slider.gameObject()) + " " + FloatText(value));
  slider.SetValue(value);
}

void EventSystem::ReleaseControl(Selectable& control) {
  if (Recording()) Record("release " + AddressOf(control.gameObject()));
  control.PointerUp();
}

void EventSystem::ClickControl(Button& button) {
  // One line stands for press, release and click together. It is written first, because the
  // handlers may change which objects are shown and so what the address finds.
  if (Recording()) Record("click " + AddressOf(button.gameObject()));
  button.PointerDown();
  button.PointerUp();
  button.Click();
}

bool EventSystem::Press(const std::string& object) {
  auto* control = Control<Selectable>(object);
  return control && Press(*control);
}

bool EventSystem::Press(Selectable& control) {
  if (!control.IsHittable()) return false;
  PressControl(control);
  return true;
}

bool EventSystem::SetValue(const std::string& object, float value) {
  auto* slider = Control<Slider>(object);
  return slider && SetValue(*slider, value);
}

bool EventSystem::SetValue(Slider& slider, float value) {
  if (!slider.IsHittable()) return false;
  SetControlValue(slider, value);
  return true;
}

bool EventSystem::Release(const std::string& object) {
  auto* control = Control<Selectable>(object);
  // Unlike Press, this does not ask whether the control can be hit, so one that was disabled
  // during its press can still be let go.
  if (!control) return false;
  ReleaseControl(*control);
  return true;
}

bool EventSystem::Click(const std::string& object) {
  auto* button = Control<Button>(object);
  if (!button || !button->IsHittable()) return false;
  ClickControl(*button);
  return true;
}

namespace {

const Canvas* CanvasOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

}  // namespace

// A modal canvas blocks at an equal order too: for a control on order 5, another modal canvas at 5
// or 6 blocks keys and one at 4 does not. The control's own canvas never blocks it, and a control
// on no canvas counts as order 0.
bool EventSystem::ReachableByKeys(const Selectable& control) const {
  const Canvas* own = CanvasOf(control.gameObject());
  const int order = own ? own->sortingOrder : 0;
  for (const auto& object : gameObject().world().objects()) {
    auto* canvas = object->GetComponent<Canvas>();
    if (canvas && canvas != own && canvas->modal && canvas->isActiveAndEnabled() &&
        canvas->sortingOrder >= order) {
      return false;
    }
  }
  return true;
}

void EventSystem::KeyDown(const std::string& key) {
  if (GetKey(key)) return;  // key repeat
  if (Gated(true)) return;
  // A recording keeps the key; what it leads to follows from it again on replay.
  RecordKey(key, true);
  Deriving deriving(deriving_);
  for (auto& [name, button] : buttons_) {
    // This must run before the key enters keysDown_, or AnyHeld would find the key itself and
    // wentDown would never be set. A second key of a button that is already held sets nothing.
    if (Contains(button.keys, key) && !AnyHeld(button)) button.wentDown = true;
  }
  if (capture_ && key != kMouseLeft && key != kMouseRight) {
    // Taken once, and by nothing else; the capture may ask again for the key after.
    auto capture = std::move(capture_);
    // A moved-from std::function has an unspecified state, so it is emptied by hand, and before
    // the call, so that a capture set inside it is kept.
    capture_ = nullptr;
    capture(key);
    return;
  }
  keysDown_.insert(key);
  keysWentDown_.insert(key);
  // Mouse keys leave lastDevice_ alone, as a click on the world is not a sign of keyboard play.
  if (key != kMouseLeft && key != kMouseRight) {
    lastDevice_ = IsPadKey(key) ? Device::kPad : Device::kKeyboard;
  }
  // A key the focus uses goes no further, but it already counts as down for GetKey and GetKeyDown.
  if (Navigate(key)) return;
  for (const auto& [bound, buttons] : keyClicks_) {
    if (bound != key) continue;
    for (const std::string& name : buttons) {
      auto* button = Control<Button>(name);
      if (button && button->IsHittable() && ReachableByKeys(*button)) {
        ClickControl(*button);
        // Leaves only this binding's list. Another binding of the same key still gets its turn.
        break;
      }
    }
  }
  for (const KeySlider& b : keySliders_) {
    if (b.holdToggles && Contains(b.hold, key)) {
      // Toggled on only where the slider can take it; off again by the next hold key.
      if (toggledOn_.erase(b.slider)) {
        LetGoKeySlider(b);
        continue;
      }
      // HoldKeySlider presses only when AnyHeld is true, so the toggle is set first and taken back
      // below if no press came of it.
      toggledOn_.insert(b.slider);
      HoldKeySlider(b);
      if (!keySlidersHeld_.count(b.slider)) toggledOn_.erase(b.slider);
      continue;
    }
    if (Contains(b.left, key) || Contains(b.right, key) || Contains(b.hold, key)) HoldKeySlider(b);
  }
}

bool EventSystem::AnyHeld(const KeySlider& b) const {
  if (toggledOn_.count(b.slider)) return true;
  for (const std::string& key : keysDown_) {
    if (Contains(b.left, key) || Contains(b.right, key)) return true;
    // A toggling hold key does not count as held by being down. Only its entry in toggledOn_ keeps
    // the slider pressed.
    if (!b.holdToggles && Contains(b.hold, key)) return true;
  }
  return std::abs(stickX_) > kStickDeadZone;
}

// Keys and stick add up before the clamp: left and right together give 0, left with the stick at
// 0.5 gives -0.5, and two left keys still give -1.
float EventSystem::KeyDirection(const KeySlider& b) const {
  float direction = 0.0f;
  for (const std::string& key : keysDown_) {
    if (Contains(b.left, key)) direction -= 1.0f;
    if (Contains(b.right, key)) direction += 1.0f;
  }
  if (std::abs(stickX_) > kStickDeadZone) direction += stickX_;
  return std::clamp(direction, -1.0f, 1.0f);
}

void EventSystem::HoldKeySlider(const KeySlider& b) {
  auto held = keySlidersHeld_.find(b.slider);
  if (held != keySlidersHeld_.end()) {
    if (held->second && held->second->pressed()) return;
    keySlidersHeld_.erase(held);  // its press ended: hidden, or let go by the game
  }
  if (!AnyHeld(b)) return;
  auto* slider = Control<Slider>(b.slider);
  // A slider that is already pressed here is held by something else, such as a finger, and is left
  // to it.
  if (!slider || !slider->IsHittable() || slider->pressed() || !ReachableByKeys(*slider)) return;
  PressControl(*slider);
  keySlidersHeld_[b.slider] = slider;
}

void EventSystem::LetGoKeySlider(const KeySlider& b) {
  auto held = keySlidersHeld_.find(b.slider);
  // While any other key, the toggle or the stick still holds the slider, nothing is released. Once
  // none does, the entry goes even if the press has already ended.
  if (held == keySlidersHeld_.end() || AnyHeld(b)) return;
  Slider* slider = held->second.get();
  keySlidersHeld_.erase(held);
  if (slider && slider->pressed()) ReleaseControl(*slider);
}

void EventSystem::KeyUp(const std::string& key) {
  if (Gated(false)) return;
  // A key that is not known to be down is neither recorded nor acted on.
  if (!keysDown_.erase(key)) return;
  RecordKey(key, false);
  Deriving deriving(deriving_);
  for (auto& [name, button] : buttons_) {
    // The key has already left keysDown_, so AnyHeld sees only the others. With two keys of one
    // button down, lifting the first sets nothing and lifting the second sets wentUp.
    if (Contains(button.keys, key) && !AnyHeld(button)) button.wentUp = true;
  }
  for (const KeySlider& b : keySliders_) LetGoKeySlider(b);
}

void EventSystem::SetStickX(float x) {
  if (Gated(false)) return;
  stickX_ = std::clamp(x, -1.0f, 1.0f);
  for (const KeySlider& b : keySliders_) {
    // At most one of the two has an effect: the first presses only while something holds the
    // slider, the second releases only when nothing does.
    HoldKeySlider(b);
    LetGoKeySlider(b);
  }
}

void EventSystem::Tick(float realDt) {
  // The driver runs before the guard below exists, so the control events it causes are recorded.
  if (driver_) driver_();
  // Keys are recorded as they go down and up; the stick is not, so what it does is.
  const bool byKeys = std::abs(stickX_) <= kStickDeadZone;
  Deriving deriving(deriving_, byKeys);
  for (const KeySlider& b : keySliders_) {
    // Tried again each tick, so a slider that was hidden while its key stayed down is pressed
    // again once it can be hit.
    if (AnyHeld(b)) HoldKeySlider(b);
    auto held = keySlidersHeld_.find(b.slider);
    Slider* slider = held != keySlidersHeld_.end() ? held->second.get() : nullptr;
    if (!slider || !slider->pressed()) continue;
    float direction = KeyDirection(b);
    // Speed is in value units per real second: direction 0.5 at speed 10 over 0.02 seconds adds
    // 0.1.
    if (direction != 0.0f) SetControlValue(*slider, slider->value() + direction * b.speed * realDt);
  }
}

// [SECTION] Focus

Selectable* EventSystem::Focus() { return FocusIn(focus_search::TopScope(gameObject().world())); }

Selectable* EventSystem::FocusIn(FocusScope* scope) {
  // Another scope on top drops the old focus and the player's choice with it, so each panel begins
  // at its default control.
  if (scope != focusScope_.get()) {
    focusScope_ = scope;
    focus_ = {};
    focusPicked_ = false;
  }
  if (!scope) return nullptr;
  const auto controls = focus_search::Controls(*scope);
  auto shown = [&](Selectable* s) {
    return s && std::find(controls.begin(), controls.end(), s) != controls.end();
  };
  if (shown(focus_.get()) && focusPicked_) return focus_.get();
  // This needs the chosen control to exist still, only no longer among those shown. focusAt_ is
  // not updated here, so later fallbacks also measure from the player's own choice.
  if (focusPicked_ && focus_ && !controls.empty()) {
    // The player's control went away under the focus (a tab that is now chosen, say): the
    // nearest one takes it, not the panel's first.
    focus_ = focus_search::Closest(controls, focusAt_);
    return focus_.get();
  }
  // Until the player moves it, the focus goes to the primary action as soon as it shows.
  focusPicked_ = false;
  Selectable* primary = scope->primary.get();
  // The primary control is used if it is shown, otherwise the first control, and an empty scope
  // has no focus.
  focus_ = shown(primary) ? primary : controls.empty() ? nullptr : controls.front();
  return focus_.get();
}

void EventSystem::Pick(Selectable* control) {
  focus_ = control;
  focusPicked_ = control != nullptr;
  // The place is noted while the control is at hand, since FocusIn needs it after the control has
  // gone from the panel.
  if (control) focusAt_ = focus_search::CentreOf(*control);
}

Selectable* EventSystem::VisibleFocus() {
  // After keyboard or pad input the focus is visible even if no focus key was pressed. After
  // pointer input it stays hidden until a focus key sets focusShown_.
  if (!focusShown_ && lastDevice_ == Device::kPointer) return nullptr;
  FocusScope* scope = focus_search::TopScope(gameObject().world());
  return scope && scope->navigable ? FocusIn(scope) : nullptr;
}

bool EventSystem::Navigate(const std::string& key) {
  FocusScope* scope = focus_search::TopScope(gameObject().world());
  if (!scope) return false;
  if (Contains(kBack, key)) {
    Button* back = scope->back.get();
    // The back key is handled before the navigable check, so a scope without focus movement can
    // still be left by key. If its button cannot be hit, the key passes on to other bindings.
    if (!back || !back->IsHittable()) return false;
    ClickControl(*back);
    focusShown_ = true;  // a player on keys sees where they are on the panel this opens
    return true;
  }
  if (!scope->navigable) return false;
  if (Contains(kPressFocus, key)) {
    auto* button = dynamic_cast<Button*>(FocusIn(scope));
    // With a slider in focus the press key is not used here, so Space, for example, can still
    // reach a key click or key slider.
    if (!button) return false;
    ClickControl(*button);
    focusShown_ = true;
    return true;
  }
  glm::vec2 direction(0.0f);
  // Canvas y grows downward, so up is negative.
  if (Contains(kFocusUp, key)) direction = {0, -1};
  if (Contains(kFocusDown, key)) direction = {0, 1};
  if (Contains(kFocusLeft, key)) direction = {-1, 0};
  if (Contains(kFocusRight, key)) direction = {1, 0};
  if (direction != glm::vec2(0.0f)) return MoveFocus(*scope, direction);
  if (key != "Tab") return false;
  Selectable* from = FocusIn(scope);
  if (!from) return false;
  const bool back = GetKey("Left Shift") || GetKey("Right Shift");
  Pick(focus_search::Following(focus_search::Controls(*scope), *from, back ? -1 : 1));
  focusShown_ = true;
  return true;
}

bool EventSystem::MoveFocus(FocusScope& scope, glm::vec2 direction) {
  Selectable* from = FocusIn(&scope);
  if (!from) return false;
  // The first key only brings the ring up where the focus already is.
  if (!std::exchange(focusShown_, true)) return true;
  // Left and right change a focused slider and do not leave it, while up and down move on. Each
  // press is one step, a kKeyStep share of the slider's range, as KeyDown ignores repeats.
  if (auto* slider = dynamic_cast<Slider*>(from); slider && direction.y == 0.0f) {
    float step = (slider->maxValue() - slider->minValue()) * Slider::kKeyStep;
    SetControlValue(*slider, slider->value() + direction.x * step);
    return true;
  }
  auto controls = focus_search::Controls(scope);
  // With no neighbour that way the focus stays put, yet the key still counts as used and triggers
  // no other binding.
  if (Selectable* next = focus_search::Nearest(controls, *from, direction)) Pick(next);
  return true;
}

}  // namespace engine
