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
// "PadRightTrigger". The pad in use (the one whose buttons or sticks moved last) can be made to
// rumble.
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

  // Rumbles the pad in use, if it can, for so long: low and high are the strengths of its low and
  // high frequency motors, 0 to 1. A rumble no stronger on either motor than the one still going
  // lets it run, so that a light pulse never cuts a heavy one short.
  void Rumble(float low, float high, Uint32 milliseconds);
  void StopRumble();

 private:
  void Axis(const SDL_ControllerAxisEvent& axis, EventSystem& events);
  // A key held while a value stays past a threshold, let go once it falls back.
  void Threshold(const char* key, float value, EventSystem& events);
  void LetGoEverything(EventSystem* events);
  void Use(SDL_JoystickID id);
  SDL_GameController* InUse() const;

  struct Running {
    Uint16 low = 0;
    Uint16 high = 0;
    Uint64 until = 0;  // SDL ticks
  };

  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::set<std::string> held_;  // keys an axis holds down
  SDL_JoystickID inUse_ = -1;
  Running rumble_;
};

}  // namespace engine
