#pragma once

#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

// A handle to a sequence: a timeline of tweens, pauses and callbacks that plays as
// one tween. Tweens put into it belong to it from then on (their own handles still
// read them, but they are stopped through the sequence). Build it right after
// creating it, before the frame it starts in:
//   Tweens::NewSequence().Append(DOFade(group, 1, 0.3f)).Join(move).AppendInterval(2)
//       .AppendCallback([&] { ... });
// A refused entry (a tween already running or in another sequence, a sequence that
// has started) is left out with a log line.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceCore>& core) : TweenSettings(core) {}

  // At the current end.
  Sequence& Append(const TweenHandle& tween);
  // At the start of the entry added last by Append, Insert or AppendInterval.
  Sequence& Join(const TweenHandle& tween);
  // At `at` seconds from the sequence's start.
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  std::shared_ptr<SequenceCore> Timeline() const;
};

}  // namespace engine
