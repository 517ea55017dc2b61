/*
 * Moves a tween through time and decides when it starts, loops, completes and dies. Advance adds
 * up elapsed time and hands it to SafeGoTo, which wraps GoTo; GoTo checks the target, runs Startup
 * once the delay is over, turns the time into a round and a fraction, and calls Render. Completion
 * is only reported by GoTo: Advance and Kill run onComplete themselves, after the step has
 * returned. Once killed_ is set it is never cleared, so it is checked again after each call that
 * may run outside code.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* CHANNEL = "engine";

// Sets a flag for the length of a scope, and restores it even when a setter throws.
class BusyScope {
 public:
  // Keeps the earlier value rather than assuming false, so a GoTo made from inside another leaves
  // the flag set for the outer one.
  explicit BusyScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = before_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

int32_t Rounds(int32_t loops) {
  return loops < 0 ? -1 : std::max(loops, 1);
}

}  // namespace

// The weak pointer tells whether the target still lives; targetKey_ is only an address to compare
// and is never dereferenced. Setting one kind of target clears the other.
void TweenCore::SetTarget(const GameObject& target) {
  targetObject_ = target.weak_from_this();
  targetComponent_.reset();
  targetKey_ = &target;
  hasTarget_ = true;
  if (targetObject_.expired()) {
    Log::Warning(CHANNEL, "Tween target is not owned by a scene; the tween will not run");
  }
}

void TweenCore::SetTarget(const Component& target) {
  targetComponent_ = target.weak_from_this();
  targetObject_.reset();
  targetKey_ = &target;
  hasTarget_ = true;
  if (targetComponent_.expired()) {
    Log::Warning(CHANNEL, "Tween target is not owned by a scene; the tween will not run");
  }
}

bool TweenCore::TargetGone() const {
  if (!hasTarget_) return false;
  if (auto component = targetComponent_.lock()) return component->IsDestroyed();
  if (auto object = targetObject_.lock()) return object->IsDestroyPending();
  return true;
}

// Delay 0.5, duration 2 and 3 loops give 6.5. An endless tween with no duration counts as one
// round, so it ends right after its delay.
double TweenCore::FullDuration() const {
  int32_t rounds = Rounds(loops);
  if (rounds < 0 && duration > 0.0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay) +
         std::max(duration, 0.0) * static_cast<double>(std::max(rounds, 1));
}

void TweenCore::Advance(double dt) {
  if (killed_ || !playing) return;
  // The first step passes even with dt 0, so a tween without delay still reads its start value and
  // shows itself while time stands still.
  if (started_ && !(dt > 0.0)) return;  // nothing moves while the time scale is 0
  if (dt > 0.0) elapsed_ += dt;
  Step step = SafeGoTo(elapsed_);
  if (killed_) return;
  if (step == Step::Completed) {
    Invoke(onComplete);
    Kill(false);
    return;
  }
  // A setter called Kill(true) during the step; now that GoTo has returned, the jump to the end
  // can run.
  if (completeRequested_) {
    completeRequested_ = false;
    Kill(true);
  }
}

TweenCore::Step TweenCore::SafeGoTo(double t) {
  try {
    return GoTo(t);
  } catch (const std::exception& e) {
    Fail(e.what());
  } catch (...) {
    Fail("unknown error");
  }
  return Step::Gone;
}

TweenCore::Step TweenCore::GoTo(double t) {
  if (killed_) return Step::Gone;
  if (TargetGone()) {
    Drop();
    return Step::Gone;
  }
  BusyScope busy(busy_);
  t = std::clamp(t, 0.0, FullDuration());
  position_ = t;
  if (!started_) {
    // During the delay neither Startup nor Render runs, so the target is left untouched.
    if (t < delay) return Step::Running;
    started_ = true;
    Startup();
  }
  int32_t rounds = Rounds(loops);
  double p = std::max(t - static_cast<double>(delay), 0.0);
  int32_t cycle = 0;
  double fraction = 1.0;
  bool done = true;
  if (duration > 0.0) {
    double length = duration;
    // The exact end belongs to the last round at fraction 1, not to a further round at fraction 0.
    if (rounds >= 0 && p >= length * rounds) {
      cycle = rounds - 1;
    } else {
      // With delay 0.5 and duration 2, t 5.5 gives p 5, whole 2 and fraction 0.5 in round 2,
      // counted from 0. The bound keeps the cast within int32.
      double whole = std::min(std::floor(p / length),
                              static_cast<double>(std::numeric_limits<int32_t>::max() - 1));
      cycle = static_cast<int32_t>(whole);
      fraction = (p - whole * length) / length;
      done = false;
    }
  } else if (rounds > 0) {
    cycle = rounds - 1;
  }
  // Odd rounds run backwards, so a Yoyo tween with 2 loops ends at fraction 0, back on its start
  // value.
  if (loopType == LoopType::Yoyo && cycle % 2 == 1) fraction = 1.0 - fraction;
  bool cycleChanged = cycle != cycle_;
  cycle_ = cycle;
  Render(fraction, cycle, cycleChanged);
  if (killed_) return Step::Gone;
  if (!done) {
    // Moving back from the end rearms completion, so reaching the end again reports Completed
    // again.
    completed_ = false;
    return Step::Running;
  }
  if (completed_) return Step::Running;
  completed_ = true;
  return Step::Completed;
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (nested_) {
    Log::Warning(CHANNEL, "A tween inside a sequence is stopped through its sequence");
    return;
  }
  if (complete && !completed_) {
    if (busy_) {
      completeRequested_ = true;  // finished when the current step returns
      return;
    }
    // An endless tween has no finite end to jump to, so it is cut to the round it is in: cycle_ 3
    // becomes 4 loops, and one that has not started gets 1.
    if (loops < 0) loops = std::max(cycle_, 0) + 1;
    Step step = SafeGoTo(FullDuration());
    if (killed_) return;
    if (step == Step::Completed) Invoke(onComplete);
    // The onComplete handler may itself have killed this tween; returning here keeps onKill from
    // running twice.
    if (killed_) return;
  }
  killed_ = true;
  OnKilled();
  Invoke(onKill);
}

void TweenCore::Drop() {
  killed_ = true;
}

// Only a fresh core can join, since its sequence sets its time from then on. Setting nested_ also
// makes TweenSystem skip the core and let it go at its next step.
bool TweenCore::AdoptInto(const TweenCore& sequence) {
  const char* refusal = nullptr;
  if (this == &sequence) {
    refusal = "A sequence cannot hold itself";
  } else if (killed_) {
    refusal = "A killed tween cannot join a sequence";
  } else if (nested_) {
    refusal = "A tween can be in one sequence only";
  } else if (started_ || elapsed_ > 0.0) {
    refusal = "A running tween cannot join a sequence";
  }
  if (refusal != nullptr) {
    Log::Warning(CHANNEL, refusal);
    return false;
  }
  if (loops < 0) {
    Log::Warning(CHANNEL, "An endless tween inside a sequence runs once");
    loops = 1;
  }
  nested_ = true;
  return true;
}

void TweenCore::Invoke(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(CHANNEL, std::string("Tween callback failed: ") + e.what());
  } catch (...) {
    Log::Error(CHANNEL, "Tween callback failed: unknown error");
  }
}

void TweenCore::Fail(const char* what) {
  Log::Error(CHANNEL, std::string("Tween failed: ") + what);
  Drop();
}

}  // namespace engine
