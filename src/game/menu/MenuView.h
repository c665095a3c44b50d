#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::menu_view {

// Scene references may be missing; showing through one that is does nothing.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

inline void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

inline void SetFill(const engine::Ref<engine::Image>& image, float amount) {
  if (image) image->fillAmount = amount;
}

// An int from the store, in plain decimal.
inline void ShowStored(const engine::Ref<engine::Text>& label, const char* key) {
  Show(label, std::to_string(engine::Settings().GetInt(key)));
}

}  // namespace game::menu_view
