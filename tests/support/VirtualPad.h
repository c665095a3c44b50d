#pragma once

#include <SDL.h>

#include <vector>

namespace engine {
class Gamepads;
}

namespace testing_support {

// A game controller made of software, plugged in for as long as this lives: SDL maps it as it
// maps any pad, and it keeps every change of its motors SDL is asked for.
class VirtualPad {
 public:
  struct Motors {
    Uint16 low = 0;
    Uint16 high = 0;
  };

  VirtualPad();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool plugged() const { return joystick_ != nullptr; }
  // Hands SDL's queued events to the pads as the app does at the start of a frame.
  void Pump(engine::Gamepads& pads);
  // Pulled out; the pads hear of it with the next Pump.
  void Unplug();
  // Down and up again, each seen by the pads.
  void Press(SDL_GameControllerButton button, engine::Gamepads& pads);

  // The motors as SDL was last asked to set them; still when it was never asked.
  Motors last() const { return rumbles.empty() ? Motors{} : rumbles.back(); }
  // The strongest setting since the record was last cleared.
  Motors strongest() const;

  std::vector<Motors> rumbles;

 private:
  static int SDLCALL Rumble(void* self, Uint16 low, Uint16 high);

  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace testing_support
