#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;

// A component with lifecycle callbacks, methods callable by name, delayed and repeating calls
// and timed routines. See the engine contract for the order of the callbacks.
class Behaviour : public Component {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnParticleCollision(GameObject& /*other*/) {}
  virtual void OnDestroy() {}
  // The window gained (true) or lost (false) the player's focus.
  virtual void OnApplicationFocus(bool /*focused*/) {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Calls a bound method now. An unbound name is a programming error.
  void Call(const std::string& name, const MethodArg& arg = {});

  // Delayed and repeating calls of bound methods, in game time.
  void Invoke(const std::string& name, float delay);
  void InvokeRepeating(const std::string& name, float first, float period);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Starts the bound routine of that name; it runs at once up to its first wait.
  template <class... A>
  void StartCoroutine(const std::string& name, A&&... args) {
    static_assert(sizeof...(A) <= 1, "a routine takes at most one argument");
    StartBoundRoutine(name, MethodArg(std::forward<A>(args)...));
  }
  void StopCoroutine(const std::string& name);
  void StopAllCoroutines();

 protected:
  // Makes a method callable by name: void M(), void M(int|float|std::string), or a routine
  // Routine M(...) for StartCoroutine.
  template <class T, class R, class... A>
  void Bind(const std::string& name, R (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "a bound method takes at most one argument");
    T* self = static_cast<T*>(this);
    auto invoke = [self, method](const MethodArg& arg) -> R {
      if constexpr (sizeof...(A) == 0) {
        (void)arg;
        return (self->*method)();
      } else {
        return (self->*method)(ArgAs<A...>(arg));
      }
    };
    if constexpr (std::is_same_v<R, Routine>) {
      methods_[name].routine = invoke;
    } else {
      methods_[name].call = [invoke](const MethodArg& arg) { invoke(arg); };
    }
  }

 private:
  friend class World;
  struct Method {
    std::function<void(const MethodArg&)> call;
    std::function<Routine(const MethodArg&)> routine;
  };
  void StartBoundRoutine(const std::string& name, const MethodArg& arg);
  const Method* FindMethod(const std::string& name) const;

  std::unordered_map<std::string, Method> methods_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool running_ = false;  // in the world's list of behaviours that get the frame's callbacks
  bool pending_ = false;  // in the world's queue of behaviours waiting for their Start
  bool ready_ = false;    // pending and on an active object, enabled: Start is due
  uint64_t order_ = 0;    // creation order in the world
  Behaviour* pendingPrev_ = nullptr;
  Behaviour* pendingNext_ = nullptr;
};

}  // namespace engine
