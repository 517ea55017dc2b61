/*
 * Checks streams driven by a scene's frames and the tie between subscriptions and components. A
 * per-frame stream sends the frame number after the components have updated, and a timer sends
 * once when enough scaled time has passed. Subscriptions can be added to a component, which then
 * ends them when it is destroyed or freed. The tests advance time only through Tick, so the frame
 * in which each value arrives is exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/reactive/Observables.h"
#include "engine/reactive/ReactiveProperty.h"

namespace engine {
namespace {

class Host : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void()> onFirstUpdate;

 protected:
  void Update() override {
    if (journal != nullptr) journal->push_back("update");
    // The exchange empties the member before the call, so the callback runs in one update only.
    if (onFirstUpdate) std::exchange(onFirstUpdate, {})();
  }
};

TEST(FrameStreamTest, EveryUpdateSendsOncePerFrameAfterTheUpdatesUntilDisposed) {
  Scene scene;
  std::vector<std::string> journal;
  Host& host = scene.CreateObject("h").AddComponent<Host>();
  host.journal = &journal;
  Disposable sub = Observables::EveryUpdate(scene).Subscribe(
      [&](int64_t frame) { journal.push_back("frame " + std::to_string(frame)); });
  scene.Tick(0.1f);
  scene.Tick(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"update", "frame 1", "update", "frame 2"}));
  // The next tick still updates the host, but no frame entry follows it in the journal.
  sub.Dispose();
  scene.Tick(0.1f);
  EXPECT_EQ(journal.back(), "update");
}

TEST(FrameStreamTest, EveryUpdateSubscribedDuringAFrameStartsWithTheNextOne) {
  Scene scene;
  Host& host = scene.CreateObject("h").AddComponent<Host>();
  std::vector<int64_t> frames;
  // This subscribes during the updates of frame 1, before that frame's stream values go out; the
  // first value received must still be 2.
  host.onFirstUpdate = [&] {
    Observables::EveryUpdate(scene)
        .Subscribe([&](int64_t frame) { frames.push_back(frame); })
        .AddTo(host);
  };
  scene.Tick(0.1f);
  EXPECT_TRUE(frames.empty());
  scene.Tick(0.1f);
  EXPECT_EQ(frames, (std::vector<int64_t>{2}));
}

struct TimerCase {
  float timeScale;
  float seconds;
  int expectedTick;  // 0: never within the run
};

class TimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTest, FiresOnceWhenItsScaledTimeHasPassed) {
  const TimerCase& c = GetParam();
  Scene scene;
  scene.SetTimeScale(c.timeScale);
  std::vector<int> firedAt;
  int completed = 0;
  // Starts at 0 and is captured by reference, so a timer that fired on subscription would record 0
  // and fail each case.
  int tick = 0;
  Disposable sub = Observables::Timer(scene, c.seconds)
                       .Subscribe([&](int64_t) { firedAt.push_back(tick); }, [&] { ++completed; });
  // An eighth of a second is exact in binary, so the cases sit on frame edges.
  for (tick = 1; tick <= 60; ++tick) scene.Tick(0.125f);
  if (c.expectedTick == 0) {
    EXPECT_TRUE(firedAt.empty());
    EXPECT_EQ(completed, 0);
  } else {
    EXPECT_EQ(firedAt, (std::vector<int>{c.expectedTick}));
    EXPECT_EQ(completed, 1);
  }
}

// Each tick adds 0.125 s times the scale. At scale 3 that is 0.375, so 0.5 s is passed on tick 2;
// at scale 0.5 it is 0.0625, so 1 s takes 16 ticks. A timer of zero seconds waits for the first
// tick, and at scale 0 none fires.
INSTANTIATE_TEST_SUITE_P(ScaledTime, TimerTest,
                         ::testing::Values(TimerCase{1.0f, 0.5f, 4}, TimerCase{3.0f, 0.5f, 2},
                                           TimerCase{0.5f, 1.0f, 16}, TimerCase{1.0f, 0.0f, 1},
                                           TimerCase{0.0f, 0.5f, 0}));

TEST(TimerTest, PausedTimerResumesWhenTimeRunsAgain) {
  Scene scene;
  int fired = 0;
  // 0.375 s is three ticks: one before the pause and two after it. The 50 paused ticks add
  // nothing.
  Disposable sub = Observables::Timer(scene, 0.375f).Subscribe([&](int64_t) { ++fired; });
  scene.Tick(0.125f);
  scene.SetTimeScale(0.0f);
  for (int i = 0; i < 50; ++i) scene.Tick(0.125f);
  EXPECT_EQ(fired, 0);
  scene.SetTimeScale(1.0f);
  scene.Tick(0.125f);
  EXPECT_EQ(fired, 0);
  scene.Tick(0.125f);
  EXPECT_EQ(fired, 1);
}

TEST(ComponentLifeTest, SubscriptionAddedToAComponentEndsWhenItIsDestroyed) {
  Scene scene;
  GameObject& object = scene.CreateObject("avatar");
  Host& host = object.AddComponent<Host>();
  ReactiveProperty<int> hp(10);
  std::vector<int> seen;
  int frames = 0;
  // A property sends its current value on subscribing, which is where the 10 comes from.
  hp.Subscribe([&](int v) { seen.push_back(v); }).AddTo(host);
  Observables::EveryUpdate(scene).Subscribe([&](int64_t) { ++frames; }).AddTo(host);
  scene.Tick(0.1f);
  // Keeps the C++ object in memory after the scene has destroyed it, so that a subscription can be
  // added to it below.
  std::shared_ptr<Host> kept = Ref<Host>(&host).Lock();  // outlives its destruction
  scene.Destroy(object);
  hp.SetValue(9);  // destroying waits for the end of the frame
  scene.Tick(0.1f);
  hp.SetValue(8);
  scene.Tick(0.1f);
  EXPECT_EQ(seen, (std::vector<int>{10, 9}));
  // The tick that carries out the destruction still sends its frame value; the one after it does
  // not.
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(hp.HasObservers());

  // The current value, 8, is still delivered on subscribing, but the subscription ends at once.
  hp.Subscribe([&](int v) { seen.push_back(v); }).AddTo(*kept);  // already destroyed
  EXPECT_FALSE(hp.HasObservers());
  EXPECT_EQ(seen, (std::vector<int>{10, 9, 8}));
}

TEST(ComponentLifeTest, StandaloneComponentEndsItsSubscriptionsWhenFreed) {
  ReactiveProperty<int> hp(1);
  // This component belongs to no scene, so no destroy step runs for it; freeing it must end the
  // subscription.
  auto host = std::make_shared<Host>();
  hp.Subscribe([](int) {}).AddTo(*host);
  EXPECT_TRUE(hp.HasObservers());
  host.reset();
  EXPECT_FALSE(hp.HasObservers());
}

TEST(ComponentLifeTest, TakeUntilDestroyCompletesWithTheComponent) {
  LogCapture capture;
  Scene scene;
  GameObject& view = scene.CreateObject("view");
  Host& host = view.AddComponent<Host>();
  ReactiveProperty<int> remain(3);
  std::vector<int> shown;
  // The destruction triggers both the completion here and the disposal set up by AddTo. The
  // completion handler must still run, and exactly once, so disposal may not get in ahead of it.
  remain.TakeUntilDestroy(host)
      .Subscribe([&](int v) { shown.push_back(v); },
                 [] { Log::Debug("quest", "End subscribe: view"); })
      .AddTo(host);
  remain.SetValue(2);
  scene.Destroy(view);
  // Carries out the pending destruction without running a frame.
  scene.FlushDestroyed();
  remain.SetValue(1);
  EXPECT_EQ(shown, (std::vector<int>{3, 2}));
  EXPECT_EQ(capture.Count("End subscribe: view"), 1);
  EXPECT_FALSE(remain.HasObservers());
}

}  // namespace
}  // namespace engine
