/*
 * Lets the player rebind the run's controls. Rebind puts a prompt in a cell and waits for one key,
 * Take stores it or waits again, and Refresh redraws the labels from ControlBindings, which holds
 * the bindings.
 */
#include "game/menu/ControlsPanel.h"

#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"
#include "game/menu/MenuView.h"

namespace game {

using menu_view::SetShown;

void ControlsPanel::OpenControls() {
  Refresh();
  SetShown(Panel, true);
}

void ControlsPanel::CloseControls() {
  // Drops a capture still waiting, so the next key pressed after closing is not bound.
  if (auto* events = engine::EventSystem::current()) events->CaptureKey(nullptr);
  SetShown(Panel, false);
}

void ControlsPanel::Rebind(int cell) {
  auto* events = engine::EventSystem::current();
  if (cell < 0 || cell >= kCells || !events) return;
  // Redrawing first clears a prompt left in another cell. Cell 5, for example, is row 2, pad.
  Refresh();
  if (engine::Text* label = Cells[size_t(cell)].get()) {
    label->SetText(DeviceOf(cell) == ControlBindings::Device::kKeys ? "press a key"
                                                                    : "press a button");
  }
  // The key may come after the panel is gone, so the callback holds a reference and checks it.
  engine::Ref<ControlsPanel> self = this;
  events->CaptureKey([self, cell](const std::string& key) {
    if (ControlsPanel* panel = self.get()) panel->Take(cell, key);
  });
}

void ControlsPanel::Take(int cell, const std::string& key) {
  const bool wantsPad = DeviceOf(cell) == ControlBindings::Device::kPad;
  // Escape or B keeps the old binding; a key of the other device is waited past.
  if (key != "Escape" && key != "PadB") {
    if (engine::EventSystem::IsPadKey(key) != wantsPad) {
      // Starts a new capture for the same cell.
      Rebind(cell);
      return;
    }
    ControlBindings::Bind(ActionOf(cell), DeviceOf(cell), key);
  }
  Refresh();
}

void ControlsPanel::ToggleHold() {
  ControlBindings::SetHoldToggles(!ControlBindings::HoldToggles());
  Refresh();
}

void ControlsPanel::ResetControls() {
  ControlBindings::Reset();
  Refresh();
}

void ControlsPanel::Refresh() {
  for (int cell = 0; cell < kCells; ++cell) {
    engine::Text* label = Cells[size_t(cell)].get();
    if (!label) continue;
    std::string text;
    for (const std::string& key : ControlBindings::Keys(ActionOf(cell), DeviceOf(cell))) {
      // Several keys for one action are joined with " / ".
      text += (text.empty() ? "" : " / ") + ControlBindings::Shown(key);
    }
    label->SetText(text);
  }
  if (engine::Text* hold = HoldTogglesLabel.get()) {
    hold->SetText(ControlBindings::HoldToggles() ? "HOLD TOGGLES: ON" : "HOLD TOGGLES: OFF");
  }
}

}  // namespace game
