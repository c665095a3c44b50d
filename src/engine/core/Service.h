#pragma once

#include <cassert>

namespace engine {

// The running instance of a part of the engine (the mixer, the physics world, the scheduler),
// for components of the layer that defines it, which must not know the engine that owns it.
// The engine provides each of its parts for as long as it runs.
template <class T>
class Service {
 public:
  static T& Get() {
    assert(current_ && "that part of the engine is not running");
    return *current_;
  }

  // Makes instance the running one until this goes, then restores the one before.
  class Provide {
   public:
    explicit Provide(T& instance) : previous_(current_) { current_ = &instance; }
    ~Provide() { current_ = previous_; }
    Provide(const Provide&) = delete;
    Provide& operator=(const Provide&) = delete;

   private:
    T* previous_;
  };

 private:
  static inline T* current_ = nullptr;
};

}  // namespace engine
