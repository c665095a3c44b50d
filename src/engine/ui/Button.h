#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

// Clicked when the pointer goes down and comes up on it while it is interactable.
class Button : public Selectable {
 public:
  std::vector<UiHandler> onClick;

  void AddListener(Behaviour* target, const std::string& method, MethodArg arg = {}) {
    onClick.push_back({target, method, std::move(arg), false, {}});
  }
  // A click: the handlers run if the button can be pressed now.
  void Click();
};

}  // namespace engine
