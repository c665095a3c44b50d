#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"

namespace game {

// A label that names the controls of the device the player last used: the keys, the pad's
// buttons, or, for the mouse and touch, the pointer's text.
class DeviceHint : public engine::Behaviour {
 public:
  std::string pointer, keys, pad;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
  std::optional<engine::EventSystem::Device> shown_;
};

}  // namespace game
