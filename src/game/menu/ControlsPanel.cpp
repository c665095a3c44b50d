/*
 * Waits for one key or button at a time and binds it to the chosen cell's action and device.
 * Rebind gives the event system a callback that leads to Take, which either stores the key in
 * ControlBindings or calls Rebind again. The labels hold no state of their own: Refresh rewrites
 * them from ControlBindings after each change.
 */
#include "game/menu/ControlsPanel.h"

#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"
#include "game/menu/MenuView.h"

namespace game {

using menu_view::SetShown;

void ControlsPanel::OpenControls() {
  Tell("");
  Refresh();
  SetShown(Panel, true);
}

void ControlsPanel::CloseControls() {
  // A rebind may still be waiting when the panel closes; replacing its callback keeps a later
  // press from being bound unseen.
  if (auto* events = engine::EventSystem::current()) events->CaptureKey(nullptr);
  SetShown(Panel, false);
}

void ControlsPanel::Rebind(int cell) {
  auto* events = engine::EventSystem::current();
  if (cell < 0 || cell >= kCells || !events) return;
  Tell("");
  // Puts back the label of a cell that was already waiting, which would otherwise go on asking for
  // a key.
  Refresh();
  if (engine::Text* label = Cells[size_t(cell)].get()) {
    label->SetText(DeviceOf(cell) == ControlBindings::Device::kKeys ? "press a key"
                                                                    : "press a button");
  }
  // The callback runs after this call has returned, so it holds a Ref and checks it then instead
  // of capturing this.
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
      // Cell 3 is row 1's pad button: a keyboard key gives false against wantsPad true, so cell 3
      // waits again.
      Rebind(cell);
      return;
    }
    if (auto gaveUp = ControlBindings::Bind(ActionOf(cell), DeviceOf(cell), key)) {
      const std::string other = ControlBindings::Title(*gaveUp);
      Tell(ControlBindings::Shown(key) + " was " + other + ": " + other + " is now " +
           ControlBindings::ShownKeys(*gaveUp, DeviceOf(cell)));
    }
  }
  // Needed after Escape or B too: it turns the prompt back into the binding kept.
  Refresh();
}

void ControlsPanel::ToggleHold() {
  Tell("");
  ControlBindings::SetHoldToggles(!ControlBindings::HoldToggles());
  Refresh();
}

void ControlsPanel::ResetControls() {
  Tell("");
  ControlBindings::Reset();
  Refresh();
}

void ControlsPanel::Refresh() {
  for (int cell = 0; cell < kCells; ++cell) {
    engine::Text* label = Cells[size_t(cell)].get();
    if (!label) continue;
    label->SetText(ControlBindings::ShownKeys(ActionOf(cell), DeviceOf(cell)));
  }
  if (engine::Text* hold = HoldTogglesLabel.get()) {
    hold->SetText(ControlBindings::HoldToggles() ? "HOLD TOGGLES: ON" : "HOLD TOGGLES: OFF");
  }
}

void ControlsPanel::Tell(const std::string& text) {
  if (engine::Text* notice = Notice.get()) notice->SetText(text);
}

}  // namespace game
