/*
 * Checks how values travel from a property or a subject, through operators such as Select and
 * Take, to subscriber callbacks. The tests record what arrives and compare the whole sequence, so
 * order and repeats count as well as values. A property hands its current value to a new
 * subscriber at once, while a subject sends only later ones. A subscription lasts as long as its
 * Disposable. Several tests send, dispose or destroy from inside a callback, where a new value has
 * to wait until the running delivery is finished.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/ReadOnlyReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace engine {
namespace {

// The callback keeps a reference to the vector, so the vector must outlive the subscription. The
// tests declare it before the Disposable; locals are destroyed in reverse order, so the
// subscription ends first.
template <class T>
auto Into(std::vector<T>& seen) {
  return [&seen](const T& v) { seen.push_back(v); };
}

TEST(ReactivePropertyTest, DeliversCurrentValueAtOnceThenOnlyChanges) {
  ReactiveProperty<int> hp(10);
  std::vector<int> seen;
  Disposable sub = hp.Subscribe(Into(seen));
  EXPECT_EQ(seen, (std::vector<int>{10}));
  hp.SetValue(10);
  hp.SetValue(7);
  hp.SetValue(7);
  EXPECT_EQ(seen, (std::vector<int>{10, 7}));
  // An equal value is normally silent, but the forced form skips that comparison, so 7 arrives a
  // second time.
  hp.SetValueAndForceNotify(7);
  EXPECT_EQ(seen, (std::vector<int>{10, 7, 7}));

  std::vector<int> late;
  Disposable lateSub = hp.Subscribe(Into(late));
  EXPECT_EQ(late, (std::vector<int>{7}));
}

TEST(ReactivePropertyTest, ProjectionTurnsTrueOnceWhenTheClockReachesItsEnd) {
  ReactiveProperty<float> spentTime(0.0f);
  auto reached = [](float t) { return t >= 3.0f; };
  ReadOnlyReactiveProperty<bool> onEnd = spentTime.Select(reached).ToReadOnlyReactiveProperty();
  std::vector<bool> held, streamed, raw;
  Disposable a = onEnd.Subscribe(Into(held));
  Disposable b = spentTime.Select(reached).DistinctUntilChanged().Subscribe(Into(streamed));
  Disposable c = spentTime.Select(reached).Subscribe(Into(raw));
  EXPECT_FALSE(onEnd.Value());
  // Half steps are exact in binary floating point, so the clock hits 3.0 on the sixth step and
  // ends at 5.0. Raw gets one value on subscribing and ten changes: six false, then five true.
  for (int frame = 0; frame < 10; ++frame) spentTime.SetValue(spentTime.Value() + 0.5f);
  EXPECT_TRUE(onEnd.Value());
  EXPECT_EQ(held, (std::vector<bool>{false, true}));
  EXPECT_EQ(streamed, (std::vector<bool>{false, true}));
  EXPECT_EQ(raw.size(), 11u);  // the projection alone repeats itself on every change
}

// A cooldown whose firing subscriber resets it at once: every subscriber must see
// the firing before the reset, and the values must read as reset straight away.
TEST(ReactivePropertyTest, ChangeMadeDuringDeliveryReachesEverySubscriberInOrder) {
  ReactiveProperty<float> currentCd(0.0f);
  ReadOnlyReactiveProperty<bool> onFire =
      currentCd.Select([](float cd) { return cd >= 1.0f; }).ToReadOnlyReactiveProperty();
  std::vector<bool> first, second;
  float cdAfterReset = -1.0f;
  Disposable a = onFire.Subscribe([&](bool fire) {
    first.push_back(fire);
    if (fire) {
      // The value changes at once, but its announcement waits until true has reached both
      // subscribers. Sent directly from here, false would reach second before true and leave it on
      // the wrong state.
      currentCd.SetValue(0.0f);
      cdAfterReset = currentCd.Value();
    }
  });
  Disposable b = onFire.Subscribe(Into(second));

  currentCd.SetValue(1.2f);
  EXPECT_EQ(cdAfterReset, 0.0f);
  EXPECT_EQ(first, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(second, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(onFire.Value());
}

TEST(SubjectTest, SubscribersDisposedOrAddedDuringDeliveryAreHandledSafely) {
  Subject<int> stream;
  std::vector<int> a, b, c, d;
  // After token.reset() below, the copy captured by the third callback is the last owner, so an
  // expired tokenWatch means that callback was destroyed and not merely silenced.
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> tokenWatch = token;
  Disposable subA, subC, subD;
  subA = stream.Subscribe([&](int v) {
    a.push_back(v);
    subA.Dispose();  // itself, while running
    subC.Dispose();  // a later one, before its turn
  });
  Disposable subB = stream.Subscribe([&](int v) {
    b.push_back(v);
    // The guard makes one subscription although this callback runs for both values. The newcomer
    // misses the 1 being delivered and starts with 2.
    if (!subD) subD = stream.Subscribe(Into(d));
  });
  subC = stream.Subscribe([&c, token](int v) { c.push_back(v); });
  token.reset();

  stream.OnNext(1);
  EXPECT_TRUE(tokenWatch.expired()) << "a disposed subscriber's callback is freed";
  stream.OnNext(2);
  EXPECT_EQ(a, (std::vector<int>{1}));
  EXPECT_EQ(b, (std::vector<int>{1, 2}));
  EXPECT_TRUE(c.empty());
  EXPECT_EQ(d, (std::vector<int>{2}));
}

TEST(SubjectTest, SendFromInsideDeliveryWaitsItsTurn) {
  Subject<int> stream;
  std::vector<int> first, second;
  Disposable a = stream.Subscribe([&](int v) {
    first.push_back(v);
    // Delivered directly, this 2 would reach second ahead of the 1 it is still waiting for, giving
    // {2, 1}.
    if (v == 1) stream.OnNext(2);
  });
  Disposable b = stream.Subscribe(Into(second));
  stream.OnNext(1);
  EXPECT_EQ(first, (std::vector<int>{1, 2}));
  EXPECT_EQ(second, (std::vector<int>{1, 2}));
}

TEST(SubjectTest, CompletionIsToldOnceAndEndsTheStream) {
  Subject<int> stream;
  std::vector<int> seen;
  int completed = 0;
  Disposable sub = stream.Subscribe(Into(seen), [&] { ++completed; });
  stream.OnNext(1);
  stream.OnCompleted();
  stream.OnCompleted();
  stream.OnNext(2);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(stream.HasObservers());
  // Subscribing to a finished stream reports completion within Subscribe, so the count goes from 1
  // to 2 and no value is added.
  Disposable late = stream.Subscribe(Into(seen), [&] { ++completed; });
  EXPECT_EQ(completed, 2);
}

TEST(ReactivePropertyTest, ThrowingSubscriberIsLoggedAndTheOthersStillHear) {
  LogCapture capture;
  ReactiveProperty<int> hp(1);
  std::vector<int> seen;
  // The starting value 1 does not throw, so subscribing succeeds and the failure comes in
  // SetValue(0), before the good subscriber's turn.
  Disposable bad = hp.Subscribe([](int v) {
    if (v == 0) throw std::runtime_error("boom");
  });
  Disposable good = hp.Subscribe(Into(seen));
  hp.SetValue(0);
  EXPECT_EQ(seen, (std::vector<int>{1, 0}));
  EXPECT_TRUE(capture.Contains("subscriber failed: boom"));
}

TEST(ReactivePropertyTest, SourceMayGoAwayBeforeWhatFollowsIt) {
  auto hp = std::make_unique<ReactiveProperty<int>>(5);
  ReadOnlyReactiveProperty<int> doubled =
      hp->Select([](int v) { return v * 2; }).ToReadOnlyReactiveProperty();
  std::vector<int> seen;
  Disposable sub = hp->Subscribe(Into(seen));
  // The copied stream outlives its property. Subscribing to it afterwards delivers nothing, so
  // seen stays {5}, while doubled keeps its last value, 10.
  Observable<int> stream = *hp;
  hp.reset();
  sub.Dispose();
  EXPECT_EQ(doubled.Value(), 10);
  Disposable late = stream.Subscribe(Into(seen));
  EXPECT_EQ(seen, (std::vector<int>{5}));
}

TEST(ReactivePropertyTest, SubscriberMayDestroyThePropertyItListensTo) {
  auto hp = std::make_unique<ReactiveProperty<int>>(5);
  std::vector<int> seen;
  Disposable first = hp->Subscribe([&](int v) {
    if (v == 0) hp.reset();
  });
  Disposable second = hp->Subscribe(Into(seen));
  // The property is destroyed while its own SetValue is still running, so the rest of the delivery
  // cannot depend on that object; second still gets the 0.
  hp->SetValue(0);
  EXPECT_EQ(hp, nullptr);
  EXPECT_EQ(seen, (std::vector<int>{5, 0}));
}

TEST(ObservableTest, WhereSkipAndTakeShapeTheStream) {
  ReactiveProperty<int> value(1);
  std::vector<int> changesOnly, evens, firstOnly;
  int firstCompleted = 0;
  // Skip(1) removes the value handed over on subscribing and leaves the later changes.
  Disposable a = value.Skip(1).Subscribe(Into(changesOnly));
  Disposable b = value.Where([](int v) { return v % 2 == 0; }).Subscribe(Into(evens));
  {
    Disposable c = value.First().Subscribe(Into(firstOnly), [&] { ++firstCompleted; });
    EXPECT_FALSE(c) << "taking the current value already ended it";
  }
  for (int v = 2; v <= 5; ++v) value.SetValue(v);
  EXPECT_EQ(changesOnly, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(evens, (std::vector<int>{2, 4}));
  EXPECT_EQ(firstOnly, (std::vector<int>{1}));
  EXPECT_EQ(firstCompleted, 1);

  Subject<int> events;
  std::vector<int> two;
  int twoCompleted = 0;
  Disposable d = events.Take(2).Subscribe(Into(two), [&] { ++twoCompleted; });
  for (int v = 1; v <= 4; ++v) events.OnNext(v);
  EXPECT_EQ(two, (std::vector<int>{1, 2}));
  EXPECT_EQ(twoCompleted, 1);
  EXPECT_FALSE(events.HasObservers()) << "a finished Take lets go of its source";
}

TEST(ReadOnlyReactivePropertyTest, ReassignedFieldFollowsOnlyItsNewSource) {
  ReactiveProperty<int> oldSource(1), newSource(2);
  ReadOnlyReactiveProperty<int> field;
  EXPECT_FALSE(field.HasValue());
  field = oldSource.ToReadOnlyReactiveProperty();
  std::vector<int> seen;
  Disposable sub = field.Subscribe(Into(seen));
  // Assignment drops the old projection, which lets go of oldSource. The subscription stays tied
  // to that projection, so 3 updates field but does not reach seen.
  field = newSource.ToReadOnlyReactiveProperty();
  EXPECT_FALSE(oldSource.HasObservers());
  newSource.SetValue(3);
  EXPECT_EQ(field.Value(), 3);
  EXPECT_EQ(seen, (std::vector<int>{1})) << "subscribers belong to the value they subscribed to";
}

TEST(DisposableTest, DisposeAndCompositeEndSubscriptions) {
  Subject<int> events;
  std::vector<int> seen;
  Disposable held = events.Subscribe(Into(seen));
  events.OnNext(1);
  held = events.Subscribe(Into(seen));  // the first subscription ends here
  events.OnNext(2);
  held.Dispose();
  events.OnNext(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  CompositeDisposable bag;
  events.Subscribe(Into(seen)).AddTo(bag);
  events.Subscribe(Into(seen)).AddTo(bag);
  bag.Clear();
  events.OnNext(4);
  events.Subscribe(Into(seen)).AddTo(bag);
  bag.Dispose();
  // A disposed bag ends what is added to it instead of keeping it, so the count stays 0 and the 5
  // goes unheard.
  events.Subscribe(Into(seen)).AddTo(bag);
  EXPECT_EQ(bag.Count(), 0u);
  events.OnNext(5);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_FALSE(events.HasObservers());
}

}  // namespace
}  // namespace engine
