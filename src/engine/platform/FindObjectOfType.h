/*
 * Looks up an object by component type in whatever world CurrentWorld returns.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/platform/ObjectCalls.h"

namespace engine {

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return CurrentWorld().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
