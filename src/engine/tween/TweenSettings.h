#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Component;
class GameObject;

// The chained settings shared by tweens and sequences; each returns the handle so
// they read as one line: DOFade(group, 1, 0.3f).SetDelay(0.5f).OnComplete(...).
// Settings are read when the tween starts, so set them right after creating it.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self& SetEase(Ease ease) {
    return With([&](TweenCore& c) { c.ease = ease; });
  }
  Self& SetDelay(float seconds) {
    return With([&](TweenCore& c) { c.delay = seconds > 0.0f ? seconds : 0.0f; });
  }
  // `loops` rounds in all; -1 loops forever.
  Self& SetLoops(int32_t loops, LoopType type = LoopType::Restart) {
    return With([&](TweenCore& c) {
      c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      c.loopType = type;
    });
  }
  // The end value is added to the start value instead of replacing it.
  Self& SetRelative(bool relative = true) {
    return With([&](TweenCore& c) { c.relative = relative; });
  }
  // Runs on real time, ignoring the game's time scale.
  Self& SetUpdate(bool unscaledTime) {
    return With([&](TweenCore& c) { c.unscaledTime = unscaledTime; });
  }
  // Stops the tween silently once `target` is destroyed.
  Self& SetTarget(const GameObject& target) {
    return With([&](TweenCore& c) { c.SetTarget(target); });
  }
  Self& SetTarget(const Component& target) {
    return With([&](TweenCore& c) { c.SetTarget(target); });
  }
  Self& OnComplete(std::function<void()> action) {
    return With([&](TweenCore& c) { c.onComplete = std::move(action); });
  }
  Self& OnKill(std::function<void()> action) {
    return With([&](TweenCore& c) { c.onKill = std::move(action); });
  }

 private:
  template <class F>
  Self& With(F&& change) {
    if (auto core = core_.lock()) change(*core);
    return static_cast<Self&>(*this);
  }
};

}  // namespace engine
