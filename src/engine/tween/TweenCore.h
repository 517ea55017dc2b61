#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Component;
class GameObject;

// How a looping tween starts its next round: from the start again, or back the
// way it came.
enum class LoopType { Restart = 0, Yoyo = 1 };

// The shared state of one tween or sequence: its settings (delay, duration, loops,
// ease, relative mode, callbacks), its target and where it stands. The tween
// system owns top-level cores and a sequence owns the cores nested in it; callers
// hold weak handles (Tween, Sequence), so an ended tween is simply gone.
// Time moves through GoTo(t), with t counted from the tween's start including its
// delay. Start values are read when the delay is over (not at creation), so a
// relative move starts from wherever its target stands then. A core bound to a
// target stops for good, running no callback, once the target is destroyed: the
// callbacks are the likeliest code to touch it.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  enum class Step { Running, Completed, Gone };

  virtual ~TweenCore() = default;

  // Settings; change them before the tween starts (chained right after creation).
  double duration = 0.0;  // one round
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int32_t loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaledTime = false;  // real time: runs on while the game's time scale is 0
  bool playing = true;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  void SetTarget(const GameObject& target);
  void SetTarget(const Component& target);
  const void* TargetKey() const { return targetKey_; }
  bool TargetGone() const;

  bool IsKilled() const { return killed_; }
  bool IsComplete() const { return completed_; }
  bool HasStarted() const { return started_; }
  bool IsNested() const { return nested_; }
  // Delay plus all loops; infinite for endless loops.
  double FullDuration() const;
  // Where it stands, from its start including the delay.
  double Position() const { return position_; }

  // Top level only: moves on by dt and completes (OnComplete, then OnKill) at the end.
  void Advance(double dt);
  // Shows the tween at time t (clamped to 0..FullDuration()). Completed is returned
  // once, when the end is reached; Gone when the target is destroyed.
  Step GoTo(double t);
  // GoTo, with a throwing setter or callback logged and the tween dropped.
  Step SafeGoTo(double t);
  // Stops the tween; with `complete`, first jumps to its end (an endless loop ends
  // its current round) and runs OnComplete. OnKill runs either way.
  void Kill(bool complete);
  // Stops silently: no callback runs (a destroyed target, a failing setter).
  void Drop();

  // A sequence takes this core over; false (and a log line) when it cannot.
  bool AdoptInto(const TweenCore& sequence);

  // Runs a callback; an exception is logged, not passed on, so one failing handler
  // cannot stop the other tweens of the frame.
  static void Invoke(const std::function<void()>& callback);

 protected:
  // Reads start values: once, when the delay is over.
  virtual void Startup() {}
  // Shows progress `fraction` (0..1, before easing) of round `cycle`.
  virtual void Render(double fraction, int32_t cycle, bool cycleChanged) = 0;
  // Called when the tween is killed with callbacks; sequences pass it on.
  virtual void OnKilled() {}
  bool IsBusy() const { return busy_; }

 private:
  void Fail(const char* what);

  std::weak_ptr<const Component> targetComponent_;
  std::weak_ptr<const GameObject> targetObject_;
  const void* targetKey_ = nullptr;
  bool hasTarget_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
  bool busy_ = false;               // inside GoTo
  bool completeRequested_ = false;  // Kill(true) from its own callback
  double elapsed_ = 0.0;
  double position_ = 0.0;
  int32_t cycle_ = -1;
};

}  // namespace engine
