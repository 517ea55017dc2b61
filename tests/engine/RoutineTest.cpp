/*
 * Checks how routines started on a component advance with the scene. Starting one runs it to its
 * first wait; after that, ticks resume it when its wait is over, measured in scaled game time.
 * Stopping it, or deactivating or destroying its object, ends it for good. The handle tells
 * whether it is still running.
 */
#include <gtest/gtest.h>

#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {
namespace {

class Host : public Component {};

// The counter is held by reference across the wait, so it must outlive the routine.
Routine CallAfter(float seconds, int& calls) {
  co_await WaitForSeconds{seconds};
  ++calls;
}

TEST(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  Scene scene;
  Host& host = scene.CreateObject("h").AddComponent<Host>();
  int before = 0, after = 0;
  // The captures live in the lambda object, not in the coroutine's own frame, so the lambda needs
  // a name that outlasts the routine.
  auto r = [&]() -> Routine {
    ++before;
    co_await NextFrame{};
    ++after;
  };
  RoutineHandle h = host.StartRoutine(r());
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(h.IsRunning());
  scene.Tick(0.01f);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(h.IsRunning());
}

TEST(RoutineTest, GameTimeWaitDoesNotEndWhileTimeScaleIsZero) {
  Scene scene;
  Host& host = scene.CreateObject("h").AddComponent<Host>();
  int calls = 0;
  scene.SetTimeScale(0.0f);
  host.StartRoutine(CallAfter(0.5f, calls));
  for (int i = 0; i < 100; ++i) scene.Tick(0.1f);
  EXPECT_EQ(calls, 0);
  scene.SetTimeScale(1.0f);
  // Four ticks reach 0.4 of the 0.5 s; the next, of 0.11, passes the limit clear of rounding
  // error.
  for (int i = 0; i < 4; ++i) scene.Tick(0.1f);
  EXPECT_EQ(calls, 0);
  scene.Tick(0.11f);
  EXPECT_EQ(calls, 1);
}

TEST(RoutineTest, FasterTimeScaleEndsWaitsSooner) {
  Scene scene;
  Host& host = scene.CreateObject("h").AddComponent<Host>();
  int calls = 0;
  scene.SetTimeScale(3.0f);
  host.StartRoutine(CallAfter(0.9f, calls));
  // 0.2 s at scale 3 counts as 0.6 of the 0.9 s; after the next tick it is 0.93.
  scene.Tick(0.2f);
  EXPECT_EQ(calls, 0);
  scene.Tick(0.11f);
  EXPECT_EQ(calls, 1);
}

TEST(RoutineTest, EndsWithoutActingWhenItsComponentIsDestroyedOrDeactivated) {
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  int calls = 0;
  a.AddComponent<Host>().StartRoutine(CallAfter(0.5f, calls));
  b.AddComponent<Host>().StartRoutine(CallAfter(0.5f, calls));
  scene.Destroy(a);
  b.SetActive(false);
  // Reactivating the object does not bring back the routine that deactivation ended.
  b.SetActive(true);
  for (int i = 0; i < 10; ++i) scene.Tick(0.1f);
  EXPECT_EQ(calls, 0);
  // An inactive component cannot start one.
  b.SetActive(false);
  EXPECT_FALSE(b.GetComponent<Host>()->StartRoutine(CallAfter(0.1f, calls)).IsRunning());
}

TEST(RoutineTest, StopAndAwaitAnotherRoutine) {
  Scene scene;
  Host& host = scene.CreateObject("h").AddComponent<Host>();
  int calls = 0;
  RoutineHandle stopped = host.StartRoutine(CallAfter(0.1f, calls));
  host.StopRoutine(stopped);
  EXPECT_FALSE(stopped.IsRunning());

  std::vector<int> order;
  auto inner = [&]() -> Routine {
    co_await WaitForSeconds{0.2f};
    order.push_back(1);
  };
  auto outer = [&]() -> Routine {
    // The outer routine goes on only once the inner one has ended.
    co_await inner();
    order.push_back(2);
    // The counter is still 0 only because the routine above was stopped; had it run, this wait
    // would have ended early.
    co_await WaitUntil{[&] { return calls > 0; }};
    order.push_back(3);
  };
  host.StartRoutine(outer());
  for (int i = 0; i < 5; ++i) scene.Tick(0.1f);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  calls = 1;
  scene.Tick(0.1f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(host.HasRunningRoutines());
}

TEST(RoutineTest, ARoutineMayStopItsOwnComponent) {
  Scene scene;
  GameObject& o = scene.CreateObject("o");
  Host& host = o.AddComponent<Host>();
  int after = 0;
  auto r = [&]() -> Routine {
    co_await NextFrame{};
    // The code after this call still runs up to the next wait, so the coroutine's frame must not
    // be freed while it is executing.
    o.SetActive(false);  // stops this very routine
    co_await NextFrame{};
    ++after;
  };
  host.StartRoutine(r());
  for (int i = 0; i < 3; ++i) scene.Tick(0.1f);
  EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace engine
