#pragma once

#include <string>

#include "game/core/SceneRefs.h"

namespace game {

// What the run's screen and its panels' controllers are wired to; showing through a missing
// object does nothing.
struct HudRefs : SceneRefs {
  static void SetShown(const ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
  }
  static void Show(const TextRef& label, const std::string& text) {
    if (label) label->SetText(text);
  }
};

}  // namespace game
