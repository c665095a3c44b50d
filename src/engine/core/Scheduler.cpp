/*
 * Queues calls by method name and runs the due ones against game time. Cancelling only marks an
 * entry; RunDue erases marked entries and those whose owner is gone at its end, which keeps the
 * indexes it collects valid while calls add or cancel others.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A repeating call never fires more often than this within one frame.
constexpr int kMaxRepeatsPerFrame = 16;
}  // namespace

// A negative delay counts as 0, and a period of 0 or less makes a single call.
void Scheduler::Invoke(Behaviour& owner, const std::string& name, double delay, double period) {
  entries_.push_back(
      {&owner, name, Time::time + std::max(0.0, delay), std::max(0.0, period), nextOrder_++});
}

void Scheduler::Cancel(const Behaviour& owner, const std::string& name) {
  for (auto& e : entries_) {
    if (e.owner.get() == &owner && e.name == name) e.cancelled = true;
  }
}

void Scheduler::CancelAll(const Behaviour& owner) {
  for (auto& e : entries_) {
    if (e.owner.get() == &owner) e.cancelled = true;
  }
}

bool Scheduler::IsPending(const Behaviour& owner, const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.owner.get() == &owner && e.name == name;
  });
}

void Scheduler::RunDue() {
  const double now = Time::time + Time::kEpsilon;
  // Calls made while running wait for the next frame.
  const uint64_t lastOrder = nextOrder_;
  // Each pass runs an entry at most once, so a short period catches up over several passes.
  // Whatever is still due after the last pass stays queued for the next RunDue.
  for (int repeat = 0; repeat < kMaxRepeatsPerFrame; ++repeat) {
    std::vector<size_t> due;
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (!e.cancelled && e.order < lastOrder && e.due <= now) due.push_back(i);
    }
    if (due.empty()) break;
    // Stable, so calls due at the same time run in the order they were queued.
    std::stable_sort(due.begin(), due.end(),
                     [&](size_t a, size_t b) { return entries_[a].due < entries_[b].due; });
    for (size_t index : due) {
      // Copy what we need: the call may add entries and move the vector.
      Entry& e = entries_[index];
      // A call made earlier in this pass may have cancelled this one.
      if (e.cancelled) continue;
      Behaviour* owner = e.owner.get();
      std::string name = e.name;
      if (e.period > 0.0) {
        // Counted from the due time, not from now, so repeats don't drift: due 1.0 with period 0.1
        // at time 1.25 fires three times and is next due at 1.3.
        e.due += e.period;
      } else {
        e.cancelled = true;
      }
      if (owner) owner->Call(name);
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner; });
}

}  // namespace engine
