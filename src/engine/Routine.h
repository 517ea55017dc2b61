#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class RoutineRunner;
struct Time;

// What a suspended routine waits for before it is resumed.
struct RoutineWait {
  enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Routine };
  Kind kind = Kind::NextFrame;
  double until = 0.0;                        // game or real time to reach
  int64_t frame = 0;                         // the frame it suspended in
  std::function<bool()> condition;           // Until: resume once true
  std::weak_ptr<struct RoutineState> other;  // Routine: resume once it has ended
};

// A coroutine run by the engine on a component (like a game engine's coroutines):
//   Routine Blink() { co_await WaitForSeconds(0.5f); ... }
// A Routine does nothing until started with Component::StartRoutine.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// The running state of one started routine, owned by its component's runner.
struct RoutineState {
  Routine::Handle handle;
  bool stopped = false;
  bool running = false;  // inside resume(): must not be destroyed now
  bool Done() const { return stopped || !handle || handle.done(); }
};

// A weak handle to a started routine; reads as not running once it has ended or
// its component is gone.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  std::weak_ptr<RoutineState> State() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Awaitables. Game-time waits follow the time scale (a 0 scale never ends them).
// g++ 12 can destroy an awaitable that owns something twice when it is built as
// a braced temporary inside `co_await` (seen with WaitRoutine under valgrind);
// name such an awaitable first, then await it.
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// Awaiting another routine: starts it on the same component and resumes once it ends.
struct WaitRoutine {
  RoutineHandle handle;
};

namespace routine_detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
// The runner that is resuming a routine right now, so awaiters can read its time.
RoutineRunner* CurrentRunner();
}  // namespace routine_detail

routine_detail::WaitAwaiter operator co_await(WaitForSeconds w);
routine_detail::WaitAwaiter operator co_await(WaitForSecondsRealtime w);
routine_detail::WaitAwaiter operator co_await(NextFrame);
routine_detail::WaitAwaiter operator co_await(WaitForEndOfFrame);
routine_detail::WaitAwaiter operator co_await(WaitUntil w);
routine_detail::WaitAwaiter operator co_await(WaitWhile w);
routine_detail::WaitAwaiter operator co_await(WaitRoutine w);
routine_detail::WaitAwaiter operator co_await(Routine&& r);

// The routines of one component. Stepped by the scene: Step after the frame's
// updates, StepEndOfFrame at its end.
class RoutineRunner {
 public:
  explicit RoutineRunner(std::function<const Time*()> clock);
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle Start(Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll();
  bool HasAny() const;

  void Step();
  void StepEndOfFrame();

  const Time* GetTime() const { return clock_(); }

 private:
  void StepPass(bool endOfFrame);
  void Resume(const std::shared_ptr<RoutineState>& state);
  bool Ready(const RoutineState& state, bool endOfFrame) const;
  void Collect();

  std::function<const Time*()> clock_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  int stepping_ = 0;  // inside StepPass: collecting waits until it ends
};

}  // namespace engine
