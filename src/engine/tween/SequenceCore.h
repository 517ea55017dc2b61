#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks, itself a tween (it can be delayed, looped,
// eased, nested). It owns the tweens put into it. Entries keep the order of their
// start times (ties in the order they were added), and every step plays them in
// that order (backwards when the timeline runs back), so of two entries on the same
// property the later one wins, and one that starts where another ends reads its
// start value after that one has landed. A nested tween starts, and reads its start
// value, only when the timeline reaches it. Callbacks run when the timeline passes
// them going forwards, once per round. The contents are fixed once the sequence
// starts or is nested itself. A nested tween whose target is destroyed drops out;
// the rest of the sequence plays on.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  // Each returns false (with a log line) when the sequence cannot take the entry.
  bool Append(const std::shared_ptr<TweenCore>& tween);
  // At the start of the entry added last by Append, Insert or AppendInterval.
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool AppendInterval(float seconds);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(double at, std::function<void()> callback);

 protected:
  void Startup() override;
  void Render(double fraction, int32_t cycle, bool cycleChanged) override;
  void OnKilled() override;

 private:
  struct Entry {
    double at = 0.0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    bool fired = false;
  };

  bool CanAdd() const;
  void Place(Entry entry);
  void UpdateDuration();
  void Rewind();
  void MoveTo(double t);
  void Visit(Entry& entry, double t, bool forward);

  std::vector<Entry> entries_;
  double lastInsert_ = 0.0;
  double intervalsEnd_ = 0.0;
  double time_ = 0.0;  // where the timeline was shown last
};

}  // namespace engine
