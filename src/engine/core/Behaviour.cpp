#include "engine/core/Behaviour.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_) return;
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
  assert(false && "call of an unbound method");
  return nullptr;
}

void Behaviour::Call(const std::string& name, const MethodArg& arg) {
  const Method* method = FindMethod(name);
  if (method && method->call) method->call(arg);
}

void Behaviour::Invoke(const std::string& name, float delay) {
  if (FindMethod(name)) Engine::Get().scheduler().Invoke(*this, name, delay);
}

void Behaviour::InvokeRepeating(const std::string& name, float first, float period) {
  if (FindMethod(name)) Engine::Get().scheduler().Invoke(*this, name, first, period);
}

void Behaviour::CancelInvoke(const std::string& name) {
  Engine::Get().scheduler().Cancel(*this, name);
}

void Behaviour::CancelInvoke() { Engine::Get().scheduler().CancelAll(*this); }

bool Behaviour::IsInvoking(const std::string& name) const {
  return Engine::Get().scheduler().IsPending(*this, name);
}

void Behaviour::StartBoundRoutine(const std::string& name, const MethodArg& arg) {
  const Method* method = FindMethod(name);
  if (!method || !method->routine) return;
  // An inactive object runs no routines.
  if (!gameObject().activeInHierarchy()) return;
  Engine::Get().routines().Start(*this, name, method->routine(arg));
}

void Behaviour::StopCoroutine(const std::string& name) {
  Engine::Get().routines().Stop(*this, name);
}

void Behaviour::StopAllCoroutines() { Engine::Get().routines().StopAll(*this); }

}  // namespace engine
