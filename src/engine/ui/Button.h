#pragma once

#include <utility>

#include "engine/ui/Selectable.h"

namespace engine {

// Clicked when the pointer goes down and comes up on it while it is interactable.
class Button : public Selectable {
 public:
  std::vector<UiHandler> onClick;

  // target->*method(), with the argument if one is given.
  template <class T, class M, class... A>
  void AddListener(T* target, M method, A&&... arg) {
    onClick.emplace_back(target, method, std::forward<A>(arg)...);
  }
  // A click: the handlers run if the button can be pressed now.
  void Click();
};

}  // namespace engine
