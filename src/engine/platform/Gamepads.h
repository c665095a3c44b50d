#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>

namespace engine {

class EventSystem;

// Game controllers through SDL's controller API (its mapping database, and
// SDL_GAMECONTROLLERCONFIG): opened as they are plugged in, their buttons given to the event
// system as keys ("PadA", "PadB", "PadStart", "PadUp" ...), the left stick as the steering stick
// and, past half way, as the keys "StickLeft" ... for the focus, and the right trigger as the key
// "PadRightTrigger".
class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // True when the event was a controller's; events may be null (no scene listens yet).
  bool Handle(const SDL_Event& event, EventSystem* events);
  // The key a controller button stands for, or null.
  static const char* ButtonKey(Uint8 button);

 private:
  void Axis(const SDL_ControllerAxisEvent& axis, EventSystem& events);
  // A key held while a value stays past a threshold, let go once it falls back.
  void Threshold(const char* key, float value, EventSystem& events);
  void LetGoEverything(EventSystem* events);

  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::set<std::string> held_;  // keys an axis holds down
};

}  // namespace engine
