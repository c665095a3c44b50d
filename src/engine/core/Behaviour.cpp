/*
 * Lets a component's bound methods be called by name, and hands delayed calls to the scheduler and
 * routines to the routine runner, with itself as the owner. Names are looked up in the component's
 * own table before anything is queued, so an unbound one fails at the call and not later.
 * Cancelling and querying skip that lookup.
 */
#include "engine/core/Behaviour.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake only the flag changes and no callback runs.
  if (!awoken_) return;
  // Comes before the callbacks, and also for an inactive object, which gets no callback here.
  gameObject().world().Track(*this);
  if (!gameObject().activeInHierarchy()) return;
  if (enabled_) {
    OnEnable();
  } else {
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

const Behaviour::Method* Behaviour::FindMethod(const std::string& name) const {
  auto it = methods_.find(name);
  if (it != methods_.end()) return &it->second;
  Log::Error("no method '" + name + "' on object '" + gameObject().name + "'");
  // Where asserts are compiled out, callers get null and do nothing.
  assert(false && "call of an unbound method");
  return nullptr;
}

void Behaviour::Call(const std::string& name, const MethodArg& arg) {
  const Method* method = FindMethod(name);
  if (method && method->call) method->call(arg);
}

void Behaviour::Invoke(const std::string& name, float delay) {
  if (FindMethod(name)) Service<Scheduler>::Get().Invoke(*this, name, delay);
}

void Behaviour::InvokeRepeating(const std::string& name, float first, float period) {
  if (FindMethod(name)) Service<Scheduler>::Get().Invoke(*this, name, first, period);
}

void Behaviour::CancelInvoke(const std::string& name) {
  Service<Scheduler>::Get().Cancel(*this, name);
}

void Behaviour::CancelInvoke() { Service<Scheduler>::Get().CancelAll(*this); }

bool Behaviour::IsInvoking(const std::string& name) const {
  return Service<Scheduler>::Get().IsPending(*this, name);
}

void Behaviour::StartBoundRoutine(const std::string& name, const MethodArg& arg) {
  const Method* method = FindMethod(name);
  // A name bound to a plain method passes the lookup but has no routine, so nothing starts.
  if (!method || !method->routine) return;
  // An inactive object runs no routines.
  if (!gameObject().activeInHierarchy()) return;
  Service<RoutineRunner>::Get().Start(*this, name, method->routine(arg));
}

void Behaviour::StopCoroutine(const std::string& name) {
  Service<RoutineRunner>::Get().Stop(*this, name);
}

void Behaviour::StopAllCoroutines() { Service<RoutineRunner>::Get().StopAll(*this); }

}  // namespace engine
