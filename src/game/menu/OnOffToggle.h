#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A switch of the settings panel: it flips a remembered choice, and its label says which way the
// choice stands ("SCREEN SHAKE: ON"), also after something else changed it (F11 the fullscreen).
class OnOffToggle : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Label;
  std::string choice;  // what the label calls it
  std::function<bool()> isOn;
  std::function<void(bool)> setOn;

  std::string Caption() const;
  void Update() override;
  void Toggle();
};

}  // namespace game
