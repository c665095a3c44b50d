#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// Owns the running routines and resumes those whose wait is over.
class RoutineRunner {
 public:
  void Start(Behaviour& owner, const std::string& name, Routine routine);
  void Stop(const Behaviour& owner, const std::string& name);
  void StopAll(const Behaviour& owner);
  void ResumeReady();
  size_t Count() const;
  // Drops every routine at once (engine shutdown).
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Ref<Behaviour> owner;
    std::string name;
    Routine routine;
    bool running = false;  // inside Resume: may not be destroyed until it suspends
    bool stopped = false;
  };
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  int depth_ = 0;
};

}  // namespace engine
