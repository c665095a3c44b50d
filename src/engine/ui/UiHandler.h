#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// One handler a control calls: a member function of a behaviour (with the argument the scene
// gave it, or the control's value), or a plain function. The behaviour is held by a Ref: a
// handler of one destroyed meanwhile does nothing.
class UiHandler {
 public:
  UiHandler() = default;
  explicit UiHandler(std::function<void()> fn) : fire_([fn = std::move(fn)](float) { fn(); }) {}
  template <class T, class B>
  UiHandler(T* target, void (B::*method)())
      : fire_([ref = Ref<T>(target), method](float) {
          if (T* t = ref.get()) (t->*method)();
        }) {}
  // A slider's handler: it gets the slider's value.
  template <class T, class B>
  UiHandler(T* target, void (B::*method)(float))
      : fire_([ref = Ref<T>(target), method](float value) {
          if (T* t = ref.get()) (t->*method)(value);
        }) {}
  template <class T, class B, class A>
  UiHandler(T* target, void (B::*method)(A), std::decay_t<A> arg)
      : fire_([ref = Ref<T>(target), method, arg = std::move(arg)](float) {
          if (T* t = ref.get()) (t->*method)(arg);
        }) {}

  void Fire(float value = 0.0f) const {
    if (fire_) fire_(value);
  }
  static void FireAll(const std::vector<UiHandler>& handlers, float value = 0.0f) {
    // A handler may load a scene or change the list: fire from a copy.
    std::vector<UiHandler> copy = handlers;
    for (const UiHandler& h : copy) h.Fire(value);
  }

 private:
  std::function<void(float)> fire_;
};

}  // namespace engine
