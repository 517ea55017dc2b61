#pragma once

#include <memory>

#include "engine/tween/TweenCore.h"

namespace engine {

// A weak handle to a running tween or sequence. It may be kept after the tween has
// ended: it then reads as inactive and ignores every call. Copies share the tween.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<TweenCore>& core) : core_(core) {}

  // Not yet finished or killed.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Delay plus all loops (infinite for endless loops); 0 once ended.
  double Duration() const;
  // Time since it started, delay included.
  double Elapsed() const;
  void Pause();
  void Play();
  // Stops it; with `complete`, it first jumps to its end and runs OnComplete (a
  // sequence runs the callbacks it passes on the way). OnKill runs either way. A
  // tween inside a sequence is stopped through its sequence.
  void Kill(bool complete = false);

  std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

 protected:
  std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
