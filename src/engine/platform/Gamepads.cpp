/*
 * Translates SDL controller events into key presses and a stick value for the event system. Handle
 * is the entry point: it opens and closes pads, sends buttons straight through as keys, and passes
 * axis motion to Axis, where Threshold turns travel into presses. Keys held by an axis are
 * remembered in held_, so that repeated motion events give one press and one release.
 */
#include "engine/platform/Gamepads.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

constexpr float kPressAt = 0.6f;     // of the axis's travel
constexpr float kReleaseAt = 0.35f;  // lower, so that a stick at the edge does not chatter
// SDL's axis values run from -32768 to 32767, so full travel the negative way comes out slightly
// past -1.
constexpr float kAxisMax = 32767.0f;

}  // namespace

Gamepads::~Gamepads() {
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
}

// A button with no name here gives null, and Handle then consumes its event without sending a key.
const char* Gamepads::ButtonKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "PadA";
    case SDL_CONTROLLER_BUTTON_B:
      return "PadB";
    case SDL_CONTROLLER_BUTTON_X:
      return "PadX";
    case SDL_CONTROLLER_BUTTON_Y:
      return "PadY";
    case SDL_CONTROLLER_BUTTON_START:
      return "PadStart";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "PadBack";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "PadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "PadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "PadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "PadRight";
    default:
      return nullptr;
  }
}

bool Gamepads::Handle(const SDL_Event& event, EventSystem* events) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is an index into the present devices; for a removed one it is
      // the instance id. The map is therefore keyed by the instance id, asked for once the pad is
      // open.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        Log::Info(std::string("gamepad connected: ") + SDL_GameControllerName(pad));
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        // Whatever it held is let go: a pad pulled out mid-press must not fire on and on.
        LetGoEverything(events);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Without a listener the event is dropped but still reported as handled.
      if (const char* key = ButtonKey(event.cbutton.button); key && events) {
        event.type == SDL_CONTROLLERBUTTONDOWN ? events->KeyDown(key) : events->KeyUp(key);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (events) Axis(event.caxis, *events);
      return true;
    default:
      return false;
  }
}

// One axis feeds two opposite keys by negating its value. At -0.7, StickLeft sees 0.7 and goes
// down, while StickRight sees -0.7 and is let go if it was held.
void Gamepads::Axis(const SDL_ControllerAxisEvent& axis, EventSystem& events) {
  const float v = float(axis.value) / kAxisMax;
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      events.SetStickX(v);
      Threshold("StickLeft", -v, events);
      Threshold("StickRight", v, events);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      // SDL's vertical axis grows downwards, so up is the negated side.
      Threshold("StickUp", -v, events);
      Threshold("StickDown", v, events);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      Threshold("PadRightTrigger", v, events);
      break;
    default:
      break;
  }
}

// Between the two limits the key keeps its state: a rise to 0.5 does nothing, 0.7 presses, a fall
// to 0.4 still holds, and 0.3 releases.
void Gamepads::Threshold(const char* key, float value, EventSystem& events) {
  const bool held = held_.count(key) > 0;
  if (!held && value >= kPressAt) {
    held_.insert(key);
    events.KeyDown(key);
  } else if (held && value < kReleaseAt) {
    held_.erase(key);
    events.KeyUp(key);
  }
}

void Gamepads::LetGoEverything(EventSystem* events) {
  if (!events) return;
  // Button presses are not recorded, so each button that has a key gets a KeyUp, pressed or not.
  for (Uint8 b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    if (const char* key = ButtonKey(b)) events->KeyUp(key);
  }
  for (const std::string& key : held_) events->KeyUp(key);
  held_.clear();
  events->SetStickX(0.0f);
}

}  // namespace engine
