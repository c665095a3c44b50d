#include "engine/platform/Gamepads.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

constexpr float kPressAt = 0.6f;     // of the axis's travel
constexpr float kReleaseAt = 0.35f;  // lower, so that a stick at the edge does not chatter
// SDL's axis values run from -32768 to 32767, so full travel the negative way comes out slightly
// past -1.
constexpr float kAxisMax = 32767.0f;

// A motor's strength from 0 to 1, as SDL takes it; anything else is held to that range.
Uint16 Motor(float strength) {
  if (!(strength > 0.0f)) return 0;
  return strength >= 1.0f ? 0xFFFF : Uint16(std::lround(strength * 0xFFFF));
}

}  // namespace

Gamepads::~Gamepads() {
  // SDL closes the controllers itself when its controller part stops first.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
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
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        Log::Info(std::string("gamepad connected: ") + SDL_GameControllerName(pad));
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        if (inUse_ == event.cdevice.which) {
          inUse_ = -1;
          rumble_ = {};
        }
        // Whatever it held is let go: a pad pulled out mid-press must not fire on and on.
        LetGoEverything(events);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.type == SDL_CONTROLLERBUTTONDOWN) Use(event.cbutton.which);
      if (const char* key = ButtonKey(event.cbutton.button); key && events) {
        event.type == SDL_CONTROLLERBUTTONDOWN ? events->KeyDown(key) : events->KeyUp(key);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // A stick at rest may still report a little drift; that is nobody playing.
      if (std::abs(float(event.caxis.value) / kAxisMax) >= kReleaseAt) Use(event.caxis.which);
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

void Gamepads::Use(SDL_JoystickID id) {
  if (id == inUse_) return;
  StopRumble();
  inUse_ = id;
}

SDL_GameController* Gamepads::InUse() const {
  auto it = open_.find(inUse_);
  return it == open_.end() ? nullptr : it->second;
}

void Gamepads::Rumble(float low, float high, Uint32 milliseconds) {
  SDL_GameController* pad = InUse();
  if (!pad) return;
  const Uint64 now = SDL_GetTicks64();
  const Running next{Motor(low), Motor(high), now + milliseconds};
  if (now < rumble_.until && next.low <= rumble_.low && next.high <= rumble_.high) return;
  if (SDL_GameControllerRumble(pad, next.low, next.high, milliseconds) == 0) rumble_ = next;
}

void Gamepads::StopRumble() {
  SDL_GameController* pad = InUse();
  // Also when its time is up: SDL stills a pad only as it next reads it.
  if (pad && rumble_.until != 0) SDL_GameControllerRumble(pad, 0, 0, 0);
  rumble_ = {};
}

}  // namespace engine
