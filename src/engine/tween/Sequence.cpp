/*
 * Forwards each building call to the timeline behind the handle and returns the handle for
 * chaining; once that timeline is gone, the calls do nothing and the chain still runs through.
 */
#include "engine/tween/Sequence.h"

#include <utility>

namespace engine {

std::shared_ptr<SequenceCore> Sequence::Timeline() const {
  // Only a SequenceCore ever backs a Sequence handle.
  return std::static_pointer_cast<SequenceCore>(core_.lock());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  // The bool result is dropped, so a caller learns of a refused entry only from the log.
  if (auto timeline = Timeline()) timeline->Append(tween.Core());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (auto timeline = Timeline()) timeline->Join(tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  if (auto timeline = Timeline()) timeline->Insert(at, tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto timeline = Timeline()) timeline->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // With the timeline gone, the callback is destroyed without having run.
  if (auto timeline = Timeline()) timeline->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (auto timeline = Timeline()) timeline->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace engine
