/*
 * Attaches a software joystick to SDL and passes its button changes through SDL's event queue into
 * the pads' own handling. Rumble requests travel the other way, through a callback that appends to
 * a list tests can read. Press needs a plugged pad, so look at plugged() first.
 */
#include "support/VirtualPad.h"

#include <algorithm>

#include "engine/platform/Gamepads.h"
#include "engine/ui/EventSystem.h"

namespace testing_support {

VirtualPad::VirtualPad() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "virtual pad";
  // SDL hands this pointer back to Rumble, so the object must stay at one address while attached.
  desc.userdata = this;
  desc.Rumble = &VirtualPad::Rumble;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index >= 0) joystick_ = SDL_JoystickOpen(index);
}

VirtualPad::~VirtualPad() {
  Unplug();
  // Closes whatever the pads still hold open of it.
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::Unplug() {
  if (!joystick_) return;
  // Read before the close, which invalidates the handle; detaching needs a device index, found
  // again by this id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
}

int SDLCALL VirtualPad::Rumble(void* self, Uint16 low, Uint16 high) {
  static_cast<VirtualPad*>(self)->rumbles.push_back({low, high});
  return 0;
}

void VirtualPad::Pump(engine::Gamepads& pads) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) pads.Handle(event, engine::EventSystem::current());
}

void VirtualPad::Press(SDL_GameControllerButton button, engine::Gamepads& pads) {
  // Updating after each state makes two events; setting both before one update would show no
  // change.
  for (Uint8 state : {Uint8(1), Uint8(0)}) {
    SDL_JoystickSetVirtualButton(joystick_, button, state);
    SDL_JoystickUpdate();
    Pump(pads);
  }
}

VirtualPad::Motors VirtualPad::strongest() const {
  Motors most;
  // Each motor peaks separately: {10, 50} then {40, 20} gives {40, 50}.
  for (const Motors& m : rumbles) {
    most.low = std::max(most.low, m.low);
    most.high = std::max(most.high, m.high);
  }
  return most;
}

}  // namespace testing_support
