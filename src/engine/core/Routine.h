#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, GameTime, RealTime };
  Kind kind = Kind::NextFrame;
  double until = 0.0;      // game or real time at which the wait is over
  int64_t sinceFrame = 0;  // every wait lasts at least one frame

  bool IsOver() const;
};

// A timed routine: a coroutine that runs at once up to its first co_await and is resumed by the
// engine once its wait is over. Awaitables: WaitForSeconds, WaitForSecondsRealtime, NextFrame.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Done() const { return !handle_ || handle_.done(); }
  bool Ready() const { return handle_ && handle_.promise().wait.IsOver(); }
  void Resume() { handle_.resume(); }

 private:
  Handle handle_;
};

// Suspends for t seconds of game time (stands still while the time scale is 0).
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Suspends for t seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Suspends until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
