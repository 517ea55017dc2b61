/*
 * Runs coroutines by polling: each co_await turns its operand into a RoutineWait kept in the
 * coroutine's promise, and the runner's passes read it to decide whether to resume. Awaiters find
 * the clock through one static slot naming the runner that is resuming, which Resume sets and
 * restores, so runners must all be stepped on one thread. A Routine owns its coroutine frame until
 * Start releases it into a shared RoutineState; Collect destroys the frame later, outside any
 * pass.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

RoutineRunner*& CurrentRunnerSlot() {
  static RoutineRunner* runner = nullptr;
  return runner;
}

const Time& CurrentTime() {
  static const Time STILL{};
  RoutineRunner* runner = CurrentRunnerSlot();
  const Time* t = runner != nullptr ? runner->GetTime() : nullptr;
  return t != nullptr ? *t : STILL;
}

}  // namespace

namespace routine_detail {
RoutineRunner* CurrentRunner() {
  return CurrentRunnerSlot();
}
}  // namespace routine_detail

// Rethrows to reach the exception's type. Since nothing leaves here, the coroutine goes on to its
// final suspend and counts as done, so a routine waiting on it resumes as if it had ended
// normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("engine", std::string("Routine failed: ") + e.what());
  } catch (...) {
    Log::Error("engine", "Routine failed with an unknown error");
  }
}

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

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->Done();
}

using routine_detail::WaitAwaiter;

// The deadline is fixed at the await: at time 10.0 a wait of 0.5 gives 10.5, and the first Step at
// or past 10.5 resumes it, so waits round up to a frame.
WaitAwaiter operator co_await(WaitForSeconds w) {
  const Time& t = CurrentTime();
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Seconds;
  wait.until = t.time + w.seconds;
  wait.frame = t.frameCount;
  return {std::move(wait)};
}

WaitAwaiter operator co_await(WaitForSecondsRealtime w) {
  const Time& t = CurrentTime();
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::RealSeconds;
  wait.until = t.unscaledTime + w.seconds;
  wait.frame = t.frameCount;
  return {std::move(wait)};
}

WaitAwaiter operator co_await(NextFrame) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::NextFrame;
  wait.frame = CurrentTime().frameCount;
  return {std::move(wait)};
}

WaitAwaiter operator co_await(WaitForEndOfFrame) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::EndOfFrame;
  wait.frame = CurrentTime().frameCount;
  return {std::move(wait)};
}

// A condition that is already true still suspends, because await_ready is always false; the next
// Step tests it, which may be in the same frame.
WaitAwaiter operator co_await(WaitUntil w) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Until;
  wait.condition = std::move(w.condition);
  wait.frame = CurrentTime().frameCount;
  return {std::move(wait)};
}

WaitAwaiter operator co_await(WaitWhile w) {
  return operator co_await(WaitUntil{[c = std::move(w.condition)] { return !c(); }});
}

WaitAwaiter operator co_await(WaitRoutine w) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Routine;
  wait.other = w.handle.State();
  wait.frame = CurrentTime().frameCount;
  return {std::move(wait)};
}

// The child runs up to its first wait right here, before the parent has suspended. It is a
// separate entry in the runner, so stopping the parent leaves it running. With no current runner
// the handle is empty, which Ready treats as already ended.
WaitAwaiter operator co_await(Routine&& r) {
  RoutineRunner* runner = CurrentRunnerSlot();
  RoutineHandle child = runner != nullptr ? runner->Start(std::move(r)) : RoutineHandle{};
  return operator co_await(WaitRoutine{child});
}

RoutineRunner::RoutineRunner(std::function<const Time*()> clock) : clock_(std::move(clock)) {}

RoutineRunner::~RoutineRunner() {
  stepping_ = 0;  // nothing steps a runner that is going away
  StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
  if (!routine) return {};
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  routines_.push_back(state);
  Resume(state);  // runs at once up to its first wait
  return RoutineHandle(state);
}

// Only marks the routine, and ignores a handle from another runner. A routine that stops itself is
// still inside resume(), so its frame stays until a later Collect.
void RoutineRunner::Stop(const RoutineHandle& handle) {
  auto state = handle.State().lock();
  if (!state) return;
  if (std::find(routines_.begin(), routines_.end(), state) == routines_.end()) return;
  state->stopped = true;
  Collect();
}

void RoutineRunner::StopAll() {
  for (auto& state : routines_) state->stopped = true;
  Collect();
}

bool RoutineRunner::HasAny() const {
  return std::any_of(routines_.begin(), routines_.end(), [](const auto& s) { return !s->Done(); });
}

// The end-of-frame pass resumes only EndOfFrame waits, and Step never does. A NextFrame wait made
// in frame 7 is ready from frame 8. Without a clock, timed waits never end.
bool RoutineRunner::Ready(const RoutineState& state, bool endOfFrame) const {
  const RoutineWait& wait = state.handle.promise().wait;
  const Time* t = clock_();
  int64_t frame = t != nullptr ? t->frameCount : 0;
  if (endOfFrame) return wait.kind == RoutineWait::Kind::EndOfFrame;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return frame > wait.frame;
    case RoutineWait::Kind::Seconds:
      return t != nullptr && t->time >= wait.until;
    case RoutineWait::Kind::RealSeconds:
      return t != nullptr && t->unscaledTime >= wait.until;
    case RoutineWait::Kind::EndOfFrame:
      return false;
    case RoutineWait::Kind::Until:
      return !wait.condition || wait.condition();
    case RoutineWait::Kind::Routine: {
      auto other = wait.other.lock();
      return !other || other->Done();
    }
  }
  return true;
}

// Resumes nest when a routine starts another, so the previous runner is put back for the outer
// one's next await.
void RoutineRunner::Resume(const std::shared_ptr<RoutineState>& state) {
  RoutineRunner* previous = CurrentRunnerSlot();
  CurrentRunnerSlot() = this;
  state->running = true;
  state->handle.resume();
  state->running = false;
  CurrentRunnerSlot() = previous;
}

void RoutineRunner::Step() {
  StepPass(false);
}

void RoutineRunner::StepEndOfFrame() {
  StepPass(true);
}

void RoutineRunner::StepPass(bool endOfFrame) {
  // Routines started during this pass wait for the next one; ended ones are
  // collected after it, so the list holds still meanwhile and no frame copies it.
  const size_t count = routines_.size();
  ++stepping_;
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    // Holds its own reference because a resumed routine may start others and make the vector
    // reallocate.
    std::shared_ptr<RoutineState> state = routines_[i];
    if (state->Done()) continue;
    if (Ready(*state, endOfFrame)) Resume(state);
  }
  --stepping_;
  Collect();
}

void RoutineRunner::Collect() {
  if (stepping_ > 0) return;
  for (auto it = routines_.begin(); it != routines_.end();) {
    auto& state = *it;
    if (state->Done() && !state->running) {
      if (state->handle) {
        state->handle.destroy();
        // Someone may still hold the state through a locked pointer; the cleared handle and the
        // stopped flag keep Done() from touching the freed frame.
        state->handle = {};
      }
      state->stopped = true;
      it = routines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
