#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;

// Delayed and repeating calls of bound methods by name, in game time.
class Scheduler {
 public:
  void Invoke(Behaviour& owner, const std::string& name, double delay, double period = 0.0);
  void Cancel(const Behaviour& owner, const std::string& name);
  void CancelAll(const Behaviour& owner);
  bool IsPending(const Behaviour& owner, const std::string& name) const;
  // Runs every call that is due by now, earliest first.
  void RunDue();
  size_t PendingCount() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Behaviour> owner;
    std::string name;
    double due;
    double period;  // 0 for a single call
    uint64_t order;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
