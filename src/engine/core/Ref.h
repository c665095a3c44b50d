#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A handle to an engine object that reads as null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : ptr_(object) {  // NOLINT: implicit on purpose, like a pointer
    if (object) token_ = object->AliveToken();
  }

  T* get() const { return IsAlive() ? ptr_ : nullptr; }
  bool IsAlive() const {
    auto token = token_.lock();
    return token && *token;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return IsAlive(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<bool> token_;
};

}  // namespace engine
