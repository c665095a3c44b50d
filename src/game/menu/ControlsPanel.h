#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/ControlBindings.h"

namespace game {

// The settings' controls panel: each of the run's actions with its key and its pad button,
// any of them bound anew by pressing it and then the key or button wanted (Escape keeps the old
// one), the hold-toggles switch, and a reset to the defaults. A key that another action had
// trades places with the old one, and the notice line says so.
class ControlsPanel : public engine::Behaviour {
 public:
  static constexpr int kCells = 8;  // an action a row, keys then pad

  engine::Ref<engine::GameObject> Panel;
  std::array<engine::Ref<engine::Text>, kCells> Cells;
  engine::Ref<engine::Text> HoldTogglesLabel;
  engine::Ref<engine::Text> Notice;

  void OpenControls();
  void CloseControls();
  // cell = row × 2 + (0 keys, 1 pad)
  void Rebind(int cell);
  void ToggleHold();
  void ResetControls();

  static ControlBindings::Action ActionOf(int cell) { return ControlBindings::kActions[cell / 2]; }
  static ControlBindings::Device DeviceOf(int cell) {
    return cell % 2 == 0 ? ControlBindings::Device::kKeys : ControlBindings::Device::kPad;
  }

 private:
  void Refresh();
  void Take(int cell, const std::string& key);
  void Tell(const std::string& text);
};

}  // namespace game
