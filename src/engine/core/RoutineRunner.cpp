/*
 * Keeps started routines on the heap and resumes those that are ready. Stopping only marks an
 * entry; Sweep erases it once no resume pass is under way, so a routine may stop itself or others
 * while it runs.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine {

void RoutineRunner::Start(Behaviour& owner, const std::string& name, Routine routine) {
  // A routine that ran to its end without suspending has nothing left to resume.
  if (routine.Done()) return;
  auto entry = std::make_unique<Entry>();
  entry->owner = &owner;
  entry->name = name;
  entry->routine = std::move(routine);
  entries_.push_back(std::move(entry));
}

void RoutineRunner::Stop(const Behaviour& owner, const std::string& name) {
  for (auto& e : entries_) {
    if (e->owner.get() == &owner && e->name == name) e->stopped = true;
  }
  Sweep();
}

void RoutineRunner::StopAll(const Behaviour& owner) {
  for (auto& e : entries_) {
    if (e->owner.get() == &owner) e->stopped = true;
  }
  Sweep();
}

size_t RoutineRunner::Count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; });
}

void RoutineRunner::ResumeReady() {
  // A counter rather than a flag, so that a nested pass doesn't sweep while the outer one is still
  // iterating.
  ++depth_;
  // The count is fixed up front: routines started during this pass are first looked at in the next
  // one.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped || !e->owner || !e->routine.Ready()) continue;
    e->running = true;
    e->routine.Resume();
    // entries_ may have grown; e is stable because entries are heap-held.
    e->running = false;
    if (e->routine.Done()) e->stopped = true;
  }
  --depth_;
  Sweep();
}

void RoutineRunner::Sweep() {
  // While resuming, removal waits so that indexes and running frames stay valid.
  if (depth_ > 0) return;
  std::erase_if(entries_, [](const auto& e) { return (e->stopped || !e->owner) && !e->running; });
}

}  // namespace engine
