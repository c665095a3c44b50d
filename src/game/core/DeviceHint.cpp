/*
 * Rewrites the label only when the last used device changes; with no event system the pointer's
 * text is shown.
 */
#include "game/core/DeviceHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void DeviceHint::Refresh() {
  using Device = engine::EventSystem::Device;
  engine::EventSystem* events = engine::EventSystem::current();
  const Device device = events ? events->lastDevice() : Device::kPointer;
  if (shown_ == device) return;
  auto* label = gameObject().GetComponent<engine::Text>();
  if (!label) return;
  // Set only once the label is found, so a missing one is tried again at the next refresh.
  shown_ = device;
  label->SetText(device == Device::kKeyboard ? keys : device == Device::kPad ? pad : pointer);
}

}  // namespace game
