#pragma once

// The UI's input hub: pointer, keys, pad and stick become control events here, the one path shared
// by live play, replays and recordings; it also owns key bindings, the focus and what the player is
// using.

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Listeners.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class FocusScope;
class InputTop;
class Selectable;
class Slider;

// Turns pointer, key and stick input into the events of the UI controls. Every control event
// goes through Press / SetValue / Release / Click by object, which is also what a replay feeds
// and what a recording writes, so live play and replays take the same path.
class EventSystem : public Behaviour {
 public:
  // Keys that steer a slider as a drag would: the slider is pressed while any of them is held,
  // moved at `speed` value units per real second by the left/right keys, and released when the
  // last one comes up.
  struct KeySlider {
    std::string slider;
    std::vector<std::string> left;
    std::vector<std::string> right;
    std::vector<std::string> hold;
    float speed = 10.0f;
    // For players who cannot keep a key down: a hold key presses the slider and the next one
    // lets it go.
    bool holdToggles = false;
  };

  // A pointer press that hits no control counts as this key, so that a click on the world can
  // act; the app reports the right mouse button as the other. One word each, as replays need.
  static constexpr const char* kMouseLeft = "MouseLeft";
  static constexpr const char* kMouseRight = "MouseRight";
  // What the player last played with, across scenes: prompts name its keys or buttons, and
  // the focus ring shows unless it was the pointer.
  enum class Device { kPointer, kKeyboard, kPad };
  static Device lastDevice() { return lastDevice_; }
  // The app names pad buttons and stick directions "Pad…" and "Stick…".
  static bool IsPadKey(const std::string& key) {
    return key.rfind("Pad", 0) == 0 || key.rfind("Stick", 0) == 0;
  }
  static void ForgetDevice() { lastDevice_ = Device::kPointer; }

  // The mouse is one pointer; every finger on a touch screen is another, by its own id.
  using PointerId = int64_t;
  static constexpr PointerId kMouse = -1;

  // The live event system of the current scene, if any.
  static EventSystem* current();
  // Told of every control event as a replay line without its frame ("press Name").
  static inline Listeners<const std::string&> recorders;
  // Set while the game plays by itself (a demo, from the moment it began): control events are
  // not recorded, as they follow from what was, and no focus ring shows, as nobody's keys move
  // it.
  static inline bool playingByItself = false;
  // Set while a replay still has input to give: the session is the script's, not a player's.
  static inline bool scriptPlaying = false;
  // Sees the player's own input (pointer, keys, pad) before it acts; when it returns true the
  // input is taken and does nothing else. press is true for a key, button or pointer going down.
  static inline std::function<bool(bool press)> inputGate;

  void BindKeySlider(KeySlider binding) { keySliders_.push_back(std::move(binding)); }
  // The next key or pad button goes to this and nowhere else (a controls panel waiting for
  // the key to bind).
  void CaptureKey(std::function<void(const std::string& key)> capture) {
    capture_ = std::move(capture);
  }
  // A key that clicks the first of these buttons that can be clicked now; a button destroyed
  // since is passed over.
  void BindKeyClick(const std::string& key, const std::vector<Button*>& buttons);

  // A named button ("Fire") held while any of its keys is down. Whether a button or key went
  // down or up is known from the input of a frame (or between frames) until that frame's
  // LateUpdate, so read it in Update.
  void BindButton(const std::string& button, std::vector<std::string> keys);
  bool GetButton(const std::string& button) const;
  bool GetButtonDown(const std::string& button) const;
  bool GetButtonUp(const std::string& button) const;
  bool GetKey(const std::string& key) const { return keysDown_.count(key) > 0; }
  bool GetKeyDown(const std::string& key) const { return keysWentDown_.count(key) > 0; }
  // Where the pointer was last seen, in canvas pixels; nothing until it has been seen.
  std::optional<glm::vec2> pointerPosition() const { return pointer_; }
  // How far it moved in this frame's input.
  glm::vec2 pointerDelta() const { return pointerDelta_; }

  // Live pointer input, in canvas pixels. The control a pointer pressed keeps it until that
  // pointer comes up or the press ends otherwise (the control was hidden); a control already
  // held by another pointer or key ignores a new press.
  void PointerDown(glm::vec2 canvasPoint, PointerId pointer = kMouse);
  void PointerMove(glm::vec2 canvasPoint, PointerId pointer = kMouse);
  void PointerUp(glm::vec2 canvasPoint, PointerId pointer = kMouse);
  // Live keys, by SDL key name ("Left", "Space", "Escape"), and the stick's x in -1..1.
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  void SetStickX(float x);
  // Moves key- and stick-steered sliders and runs the driver; once a frame, before anything
  // else runs.
  void Tick(float realDt);
  // Something that plays instead of a person (autoplay). It runs where live input is handled,
  // so what it does is recorded and replayed at the same point of the frame.
  void SetDriver(std::function<void()> driver) { driver_ = std::move(driver); }

  // Control events by object: its name, the first shown of that name, or a path such as
  // "GaragePanel/BackFromSubMenu" (ancestors' names, any depth between) where names repeat.
  // False when no such shown control exists.
  bool Press(const std::string& object);
  bool SetValue(const std::string& object, float value);
  bool Release(const std::string& object);
  bool Click(const std::string& object);
  // The same for a control in hand; false when it cannot be hit now.
  bool Press(Selectable& control);
  bool SetValue(Slider& slider, float value);

  // The topmost shown control under a canvas point, if input reaches it (see InputTop). One
  // that is not interactable takes the hit all the same, and nothing comes of it.
  Selectable* HitTest(glm::vec2 canvasPoint) const;

  // Keys and the pad move a focus among the controls of the FocusScope on top (see InputTop):
  // arrows, Tab and the D-pad move it, Return, Space and pad A press it, Escape, Backspace and
  // pad B press the scope's back control. The control in focus follows the panels as they come
  // and go; VisibleFocus is the same while the ring shows (from a key until the pointer is used).
  // After the pointer the first arrow only brings the ring up.
  Selectable* Focus();
  Selectable* VisibleFocus();

  // Dropped without callbacks when an engine shuts down: it must not outlive that as current.
  ~EventSystem() override;
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Capture {
    Ref<Selectable> control;
    unsigned holdId = 0;  // the control's hold this pointer began
  };
  struct NamedButton {
    std::vector<std::string> keys;
    bool wentDown = false;
    bool wentUp = false;
  };
  struct KeyClick {
    std::string key;
    std::vector<Ref<Button>> buttons;
  };
  bool Recording() const;
  static bool Gated(bool press) { return inputGate && inputGate(press); }
  void Record(const std::string& line) const;
  void RecordKey(const std::string& key, bool down) const;
  // While it lives, what happens follows from input already recorded and is not written.
  struct Deriving {
    int& depth;
    bool on;
    explicit Deriving(int& d, bool onIf = true) : depth(d), on(onIf) { depth += on; }
    ~Deriving() { depth -= on; }
    Deriving(const Deriving&) = delete;
    Deriving& operator=(const Deriving&) = delete;
  };
  template <class T>
  T* Control(const std::string& object) const;
  GameObject* FindControl(const std::string& address) const;
  // The shortest address that finds this control again: its name if that is enough.
  std::string AddressOf(const GameObject& control) const;
  // The same events for a control in hand, as live input delivers them.
  void PressControl(Selectable& control);
  void SetControlValue(Slider& slider, float value);
  void ReleaseControl(Selectable& control);
  void ClickControl(Button& button);
  Selectable* HitTest(glm::vec2 canvasPoint, const InputTop& top) const;
  // What the pointer holds; null, and forgotten, once that hold has ended.
  Selectable* Captured(PointerId pointer);
  // A key for the focus; false when it is not one there, so that other bindings may take it.
  // ringShown: the ring was up before this key.
  bool Navigate(const std::string& key, bool ringShown);
  bool MoveFocus(FocusScope& scope, glm::vec2 direction, bool ringShown);
  // The focus within the scope on top, which the caller has found already.
  Selectable* FocusIn(FocusScope* scope);
  // The player moved the focus here.
  void Pick(Selectable* control);
  // It can be pressed now and input reaches it: no modal canvas covers it.
  bool Reachable(const Selectable& control) const;
  bool AnyHeld(const KeySlider& binding) const;
  float KeyDirection(const KeySlider& binding) const;
  bool AnyHeld(const NamedButton& button) const;
  // Presses a key-steered slider while its keys are held and it can be pressed: also again
  // after a pause or a death hid it and so ended its press.
  void HoldKeySlider(const KeySlider& binding);
  void LetGoKeySlider(const KeySlider& binding);
  void TrackPointer(glm::vec2 canvasPoint);
  // A pointer's release: the click it makes, or the drag or world press it ends.
  void LetGo(glm::vec2 canvasPoint, PointerId pointer);
  // The control the mouse rests on now, or none (a key was used, or a finger touched).
  void Hover(Selectable* control);

  static inline EventSystem* current_ = nullptr;
  std::map<PointerId, Capture> captured_;
  std::set<PointerId> worldPointers_;  // pointers down on no control: the MouseLeft key
  std::vector<KeySlider> keySliders_;
  std::vector<KeyClick> keyClicks_;
  std::set<std::string> keysDown_;
  std::set<std::string> keysWentDown_;
  std::map<std::string, NamedButton> buttons_;
  std::optional<glm::vec2> pointer_;
  glm::vec2 pointerDelta_{0.0f};
  std::map<std::string, Ref<Slider>> keySlidersHeld_;  // by binding: the slider its keys press
  float stickX_ = 0.0f;
  Ref<FocusScope> focusScope_;
  Ref<Selectable> focus_;
  Ref<Selectable> hovered_;
  static inline Device lastDevice_ = Device::kPointer;
  int deriving_ = 0;
  bool focusPicked_ = false;  // moved by the player, not chosen for them
  glm::vec2 focusAt_{0.0f};   // where the player's choice stood, in canvas pixels
  std::function<void()> driver_;
  std::function<void(const std::string&)> capture_;
  std::set<std::string> toggledOn_;  // sliders a toggling hold key pressed
};

}  // namespace engine
