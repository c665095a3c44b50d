#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Ref.h"

namespace engine {

// One handler a control calls: a bound method by name on a behaviour (with the argument the
// scene gave it, or the control's value), or a plain function.
struct UiHandler {
  Ref<Behaviour> target;
  std::string method;
  MethodArg arg;
  bool passValue = false;  // a slider's handler gets the slider's value instead of arg
  std::function<void()> fn;

  void Fire(float value = 0.0f) const {
    if (fn) fn();
    if (Behaviour* b = target.get()) b->Call(method, passValue ? MethodArg(value) : arg);
  }
  static void FireAll(const std::vector<UiHandler>& handlers, float value = 0.0f) {
    // A handler may load a scene or change the list: fire from a copy.
    std::vector<UiHandler> copy = handlers;
    for (const UiHandler& h : copy) h.Fire(value);
  }
};

}  // namespace engine
