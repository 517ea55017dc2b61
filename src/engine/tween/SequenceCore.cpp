/*
 * Keeps tweens and callbacks in a list sorted by start time and plays them as one tween. While
 * building, each accepted entry or pause updates the duration. Once running, Render turns progress
 * into a time on the timeline, MoveTo walks the entries in the direction of travel, and Visit
 * seeks a tween or fires a callback. The time shown last decides that direction, so Rewind resets
 * it before a restarted round.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* CHANNEL = "engine";

// NaN, infinite and negative times all become 0.
double ValidTime(double seconds) {
  return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

}  // namespace

SequenceCore::SequenceCore() {
  ease = Ease::Linear;
}

bool SequenceCore::CanAdd() const {
  if (IsKilled() || HasStarted() || IsNested()) {
    Log::Warning(CHANNEL, "A sequence takes no more entries once it runs or is nested");
    return false;
  }
  return true;
}

// upper_bound inserts after equal times: a new entry at 1 goes behind those already at 1.
void SequenceCore::Place(Entry entry) {
  auto after = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                [](double at, const Entry& e) { return at < e.at; });
  entries_.insert(after, std::move(entry));
  UpdateDuration();
}

void SequenceCore::UpdateDuration() {
  // Pauses have no entry, so their end is kept apart: a 0.5 s tween followed by a 2 s pause ends
  // at 2.5.
  double end = intervalsEnd_;
  for (const Entry& e : entries_) {
    double length = e.tween ? e.tween->FullDuration() : 0.0;
    end = std::max(end, e.at + length);
  }
  duration = end;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  UpdateDuration();
  return Insert(duration, tween);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  return Insert(lastInsert_, tween);
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween) {
    Log::Warning(CHANNEL, "A sequence was given a tween that has already ended");
    return false;
  }
  // CanAdd goes first, so a sequence that is closed to entries does not adopt the tween.
  if (!CanAdd() || !tween->AdoptInto(*this)) return false;
  lastInsert_ = ValidTime(at);
  Place({lastInsert_, tween, {}, false});
  return true;
}

bool SequenceCore::AppendInterval(float seconds) {
  if (!CanAdd()) return false;
  UpdateDuration();
  // A Join after a pause starts together with the pause, not after it.
  lastInsert_ = duration;
  intervalsEnd_ = duration + ValidTime(seconds);
  UpdateDuration();
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
  UpdateDuration();
  return InsertCallback(duration, std::move(callback));
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!CanAdd()) return false;
  // lastInsert_ stays as it is, so a Join after a callback still lines up with the tween or pause
  // before it.
  Place({ValidTime(at), nullptr, std::move(callback), false});
  return true;
}

void SequenceCore::Startup() {
  // Nested tweens may have been given a delay after they were added.
  UpdateDuration();
}

void SequenceCore::Render(double fraction, int32_t, bool cycleChanged) {
  double eased = ease == Ease::Linear ? std::clamp(fraction, 0.0, 1.0)
                                      : Easing::Evaluate(ease, static_cast<float>(fraction));
  double t = duration * eased;
  // Without this, the drop from the end to a small t would count as running backwards.
  if (cycleChanged && loopType == LoopType::Restart) Rewind();
  MoveTo(t);
}

void SequenceCore::Rewind() {
  // Last to first, so that where entries share a property, the earliest one's start value is what
  // remains.
  for (auto it = entries_.rbegin(); it != entries_.rend() && !IsKilled(); ++it) {
    it->fired = false;
    if (it->tween && it->tween->HasStarted()) it->tween->GoTo(0.0);
  }
  time_ = 0.0;
}

void SequenceCore::MoveTo(double t) {
  // Equal times count as forward, so a callback at 0 fires on a first step to 0.
  bool forward = t >= time_;
  if (forward) {
    for (size_t i = 0; i < entries_.size() && !IsKilled(); ++i) Visit(entries_[i], t, true);
  } else {
    for (size_t i = entries_.size(); i-- > 0 && !IsKilled();) Visit(entries_[i], t, false);
  }
  time_ = t;
}

void SequenceCore::Visit(Entry& entry, double t, bool forward) {
  if (!entry.tween) {
    if (!forward) {
      if (t < entry.at) entry.fired = false;
    } else if (!entry.fired && t >= entry.at) {
      // Set before the call, so a callback that leads back here does not fire twice.
      entry.fired = true;
      Invoke(entry.callback);
    }
    return;
  }
  TweenCore& tween = *entry.tween;
  if (tween.IsKilled()) return;
  double local = t - entry.at;
  if (!tween.HasStarted() && local < 0.0) return;  // not reached yet
  // A step past the end still lands on the end value: for a 1 s tween at 2, t = 2.4 gives 0.4 and
  // t = 5 gives 1.
  local = std::clamp(local, 0.0, tween.FullDuration());
  if (tween.HasStarted() && local == tween.Position()) return;
  if (tween.GoTo(local) == Step::Completed) Invoke(tween.onComplete);
}

void SequenceCore::OnKilled() {
  for (Entry& e : entries_) {
    // Tweens killed earlier are skipped, so their onKill is not run from here.
    if (e.tween && !e.tween->IsKilled()) {
      e.tween->Drop();
      Invoke(e.tween->onKill);
    }
  }
}

}  // namespace engine
