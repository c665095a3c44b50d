#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class Selectable;

// Marks a panel that keys and the pad work as one: the topmost scope shown takes the focus,
// its controls alone are reached, and it opens with the focus on its primary action.
class FocusScope : public Behaviour {
 public:
  Ref<Selectable> primary;  // focused when the panel comes up; else its first control
  Ref<Button> back;         // what Escape, Backspace and pad B press: its close or back control
  // False for a panel that plays by keys instead (a run's HUD): only back works there.
  bool navigable = true;
};

}  // namespace engine
