/*
 * Decides when a suspended coroutine may go on, and manages the lifetime of its frame. Each
 * await_suspend stores the kind of wait, its deadline and the current frame number in the promise,
 * where IsOver reads them later.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

bool RoutineWait::IsOver() const {
  // Even a wait of 0 seconds stays suspended for the rest of the frame it began in.
  if (Time::frameCount <= sinceFrame) return false;
  switch (kind) {
    case Kind::NextFrame:
      return true;
    case Kind::GameTime:
      return Time::time + Time::kEpsilon >= until;
    case Kind::RealTime:
      return Time::unscaledTime + Time::kEpsilon >= until;
  }
  return true;
}

// Destroys the frame held so far and empties the other routine, so that no frame is destroyed
// twice.
Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
  handle.promise().wait = {RoutineWait::Kind::GameTime, Time::time + seconds, Time::frameCount};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const noexcept {
  handle.promise().wait = {RoutineWait::Kind::RealTime, Time::unscaledTime + seconds,
                           Time::frameCount};
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  handle.promise().wait = {RoutineWait::Kind::NextFrame, 0.0, Time::frameCount};
}

}  // namespace engine
