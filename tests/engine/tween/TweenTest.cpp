/*
 * Checks single tweens from creation to their end: how they follow time, when they read their
 * start, and how they finish, loop, fail or get killed. Tweens::To receives a getter, a setter, an
 * end value and a duration, and Scene::Tick then drives the setter frame by frame. The fixture
 * counts completions and kills separately and asks the TweenSystem how many tweens remain, which
 * shows that ended ones are dropped. Tests that destroy a target use Probe to notice writes that
 * come too late.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A component with one tweened value that notes every write made after it was
// destroyed (the tests keep it in memory, so such a write is observable).
class Probe : public Component {
 public:
  float value = 0.0f;
  int32_t writesWhenDead = 0;
  // Setters in these tests go through here instead of assigning the field, otherwise a late write
  // would go uncounted.
  void Set(float v) {
    if (IsDestroyed()) ++writesWhenDead;
    value = v;
  }
};

struct TweenFixture {
  Scene scene;
  float value = 0.0f;
  int completes = 0;
  int kills = 0;

  Tween ValueTo(float end, float duration) {
    // The two counters tell the endings apart: finishing raises both, a plain kill raises only
    // kills, and the destruction of the target raises neither.
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .OnComplete([this] { ++completes; })
        .OnKill([this] { ++kills; });
  }
  // Runs frames of `dt` seconds until `seconds` of real time have passed.
  void Run(float seconds, float dt = 0.05f) {
    // The slack stops rounding in the sum from adding a frame: 0.5 s at 0.05 s gives ten ticks.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) scene.Tick(dt);
  }
  size_t Active() { return scene.System<TweenSystem>().ActiveCount(); }
};

TEST(TweenTest, RunsFromTheValueFoundToTheEndWithOutQuadByDefault) {
  TweenFixture f;
  f.value = 2.0f;
  Tween t = f.ValueTo(10.0f, 1.0f);
  f.Run(0.5f, 0.25f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so the value is 8. Frames of 0.25 s are exact in
  // binary, so the end falls exactly on the fourth tick.
  EXPECT_FLOAT_EQ(f.value, 2.0f + 8.0f * 0.75f);
  EXPECT_TRUE(t.IsActive());
  f.Run(0.5f, 0.25f);
  EXPECT_EQ(f.value, 10.0f);
  EXPECT_FALSE(t.IsActive());
  // Further frames show that an ended tween does not report its end a second time.
  f.Run(1.0f);
  EXPECT_EQ(f.completes, 1);
  EXPECT_EQ(f.kills, 1);
  EXPECT_EQ(f.Active(), 0u);
}

TEST(TweenTest, FollowsTheGameTimeScale) {
  struct Case {
    float scale;
    int expectedFrames;  // -1: never ends
  };
  // At scale 1 a 0.05 s frame needs 20 ticks for one second; at scale 3 each tick is worth 0.15 s,
  // so the seventh passes the end at 1.05.
  for (Case c : {Case{1.0f, 20}, Case{3.0f, 7}, Case{0.0f, -1}}) {
    SCOPED_TRACE(c.scale);
    TweenFixture f;
    f.scene.SetTimeScale(c.scale);
    f.ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    int frames = 0;
    // The cap of 600 frames ends the loop at scale 0, where the tween cannot complete.
    while (f.completes == 0 && frames < 600) {
      f.scene.Tick(0.05f);
      ++frames;
    }
    if (c.expectedFrames < 0) {
      EXPECT_EQ(f.completes, 0);
      EXPECT_EQ(f.value, 0.0f);
      EXPECT_EQ(f.Active(), 1u);
    } else {
      // One frame of leeway, since the summed steps may land just short of the end.
      EXPECT_NEAR(frames, c.expectedFrames, 1);
    }
  }
}

TEST(TweenTest, UnscaledTweenRunsWhileTheGameIsPaused) {
  TweenFixture f;
  f.scene.SetTimeScale(0.0f);
  f.ValueTo(1.0f, 1.0f).SetUpdate(true);
  // SetUpdate(true) makes the tween count real time, so scale 0 does not hold it. The extra 0.05 s
  // is a spare frame against rounding.
  f.Run(1.05f);
  EXPECT_EQ(f.value, 1.0f);
  EXPECT_EQ(f.completes, 1);
}

TEST(TweenTest, ReadsItsStartWhenItsDelayEnds) {
  TweenFixture f;
  f.value = 1.0f;
  f.ValueTo(5.0f, 0.5f).SetRelative().SetDelay(0.5f);
  f.Run(0.3f);
  EXPECT_EQ(f.value, 1.0f);  // waiting: not even the start value is written
  f.value = 3.0f;            // moved by someone else during the delay
  f.Run(1.0f);
  // 3 + 5: a start read when the tween was created would have given 6.
  EXPECT_EQ(f.value, 8.0f);
}

TEST(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    TweenFixture f;
    Tween t = f.ValueTo(10.0f, 1.0f).SetEase(Ease::Linear);
    f.Run(0.5f);
    t.Kill(complete);
    EXPECT_FALSE(t.IsActive());
    // Halfway at 0.5 s is 5. A plain kill leaves that value in place, while Kill(true) writes the
    // end value and also runs OnComplete.
    EXPECT_FLOAT_EQ(f.value, complete ? 10.0f : 5.0f);
    EXPECT_EQ(f.completes, complete ? 1 : 0);
    EXPECT_EQ(f.kills, 1);
    t.Kill(true);  // a second kill does nothing
    f.Run(1.0f);
    EXPECT_FLOAT_EQ(f.value, complete ? 10.0f : 5.0f);
    EXPECT_EQ(f.completes, complete ? 1 : 0);
    EXPECT_EQ(f.kills, 1);
  }
}

TEST(TweenTest, KillToTheEndBeforeItStartedStillReadsItsStart) {
  TweenFixture f;
  f.value = 4.0f;
  // No frame has run yet, so the kill itself skips the delay, reads the start 4 and writes 4 + 2.
  f.ValueTo(2.0f, 1.0f).SetRelative().SetDelay(5.0f).Kill(true);
  EXPECT_EQ(f.value, 6.0f);
  EXPECT_EQ(f.completes, 1);
}

TEST(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
  TweenFixture f;
  GameObject& object = f.scene.CreateObject("probe");
  Probe& probe = object.AddComponent<Probe>();
  std::shared_ptr<Probe> keep = Ref<Probe>(&probe).Lock();  // keeps the memory readable
  Tweens::To([&probe] { return probe.value; }, [&probe](float v) { probe.Set(v); }, 1.0f, 1.0f)
      .SetTarget(probe)
      .OnComplete([&f] { ++f.completes; })
      .OnKill([&f] { ++f.kills; });
  f.Run(0.2f);
  float reached = probe.value;
  // Proves that the tween was writing before the destruction, so the zero count of late writes
  // below means something.
  EXPECT_GT(reached, 0.0f);
  f.scene.Destroy(object);
  f.Run(2.0f);
  EXPECT_TRUE(probe.IsDestroyed());
  EXPECT_EQ(probe.writesWhenDead, 0);
  EXPECT_EQ(f.completes, 0);
  EXPECT_EQ(f.kills, 0);
  EXPECT_EQ(f.Active(), 0u);
}

TEST(TweenTest, LoopsRestartOrComeBack) {
  struct Case {
    LoopType type;
    float at125;
    float atEnd;
  };
  // At 1.25 s the second round is a quarter done: Restart is at 2.5 on the way up again, Yoyo at
  // 7.5 on the way down from 10.
  for (Case c : {Case{LoopType::Restart, 2.5f, 10.0f}, Case{LoopType::Yoyo, 7.5f, 0.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TweenFixture f;
    f.ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type);
    f.Run(1.25f);
    EXPECT_NEAR(f.value, c.at125, 1e-3f);
    // Completion belongs to the last round, so the end of the first one does not raise it.
    EXPECT_EQ(f.completes, 0);
    f.Run(1.0f);
    EXPECT_EQ(f.value, c.atEnd);
    EXPECT_EQ(f.completes, 1);
  }
}

TEST(TweenTest, EndlessLoopsEndTheirRoundWhenKilledToTheEnd) {
  TweenFixture f;
  Tween t = f.ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  f.Run(5.5f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_NEAR(f.value, 5.0f, 1e-2f);  // the sixth round, going back
  t.Kill(true);
  // An endless tween has no final value, so the kill finishes the current round. The sixth runs
  // from 10 back to 0 and therefore lands on 0.
  EXPECT_EQ(f.value, 0.0f);
  EXPECT_EQ(f.completes, 1);
}

TEST(TweenTest, WholeNumbersRoundAndSaturate) {
  Scene scene;
  int32_t count = 0;
  Tweens::To([&] { return count; }, [&](int32_t v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
  scene.Tick(0.25f);
  EXPECT_EQ(count, 3);  // 2.5 rounds away from zero
  scene.Tick(0.3f);
  // The position comes from the original start, 0 + 10 * 0.55, and not from the rounded 3 written
  // before, so rounding errors do not add up.
  EXPECT_EQ(count, 6);  // 5.5
  scene.Tick(0.3f);
  scene.Tick(0.3f);
  EXPECT_EQ(count, 10);

  // A relative end past the int32 range stops at its edge instead of wrapping.
  int32_t big = std::numeric_limits<int32_t>::max() - 1;
  // The start is one below the limit, so adding 10 would overflow.
  Tweens::To([&] { return big; }, [&](int32_t v) { big = v; }, 10, 0.1f).SetRelative();
  scene.Tick(0.2f);
  EXPECT_EQ(big, std::numeric_limits<int32_t>::max());
}

TEST(TweenTest, VectorsAndColoursRunPerComponent) {
  Scene scene;
  Vec3 v{1, 2, 3};
  Color c = Color::Black();
  Tweens::To([&] { return v; }, [&](Vec3 x) { v = x; }, Vec3{3, 2, 1}, 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 0}, 1.0f)
      .SetEase(Ease::Linear);
  scene.Tick(0.25f);
  scene.Tick(0.25f);
  // Halfway: x goes from 1 to 3, z from 3 to 1, and alpha falls from 1 to 0.
  EXPECT_FLOAT_EQ(v.x, 2.0f);
  EXPECT_FLOAT_EQ(v.z, 2.0f);
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.g, 0.25f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST(TweenTest, PausedTweenWaits) {
  TweenFixture f;
  Tween t = f.ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
  f.Run(0.5f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  f.Run(2.0f);
  EXPECT_FLOAT_EQ(f.value, 0.5f);
  t.Play();
  // Half of the duration was left when the tween was paused; 0.55 s covers it with one spare
  // frame.
  f.Run(0.55f);
  EXPECT_EQ(f.completes, 1);
}

TEST(TweenTest, AFailingSetterStopsOnlyItsOwnTween) {
  TweenFixture f;
  LogCapture capture;
  Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("boom"); }, 1.0f, 1.0f)
      .OnComplete([&f] { ++f.completes; });
  // This OnComplete replaces the counting one set by ValueTo, which is why completes stays 0
  // although the tween reaches its end.
  f.ValueTo(1.0f, 0.5f).OnComplete([] { throw std::runtime_error("late"); });
  f.Run(1.0f);
  // Logged once in 20 frames: the tween is dropped at its first failure and not tried again.
  EXPECT_EQ(capture.Count("Tween failed: boom"), 1);
  EXPECT_TRUE(capture.Contains("Tween callback failed: late"));
  EXPECT_EQ(f.value, 1.0f);
  EXPECT_EQ(f.completes, 0);
  EXPECT_EQ(f.Active(), 0u);
}

TEST(TweenTest, CallbacksMayStartAndKillTweens) {
  TweenFixture f;
  float other = 0.0f;
  Tween background = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 100.0f, 10.0f);
  f.ValueTo(1.0f, 0.1f).OnComplete([&] {
    // Runs while the system is updating its tweens, so both killing and adding must work in the
    // middle of an update.
    background.Kill();
    f.ValueTo(2.0f, 0.1f).SetEase(Ease::Linear);
  });
  f.scene.Tick(0.1f);
  EXPECT_EQ(f.value, 1.0f);  // the follow-up takes its first step next frame
  EXPECT_FALSE(background.IsActive());
  // Read after the frame, so the test does not depend on whether the background tween had its step
  // before it was killed.
  float stoppedAt = other;
  f.scene.Tick(0.05f);
  EXPECT_NEAR(f.value, 1.5f, 1e-4f);
  f.scene.Tick(0.05f);
  EXPECT_EQ(f.value, 2.0f);
  EXPECT_EQ(other, stoppedAt);
}

TEST(TweenTest, KillTweensOfStopsOnlyThoseBoundToTheTarget) {
  Scene scene;
  Probe& a = scene.CreateObject("a").AddComponent<Probe>();
  Probe& b = scene.CreateObject("b").AddComponent<Probe>();
  auto tweenOf = [](Probe& p) {
    // Capturing p by reference refers to the component itself, so the lambdas stay valid after
    // tweenOf returns.
    return Tweens::To([&p] { return p.value; }, [&p](float v) { p.Set(v); }, 1.0f, 1.0f)
        .SetTarget(p);
  };
  Tween a1 = tweenOf(a), a2 = tweenOf(a), b1 = tweenOf(b);
  // The flag completes the tweens as they are killed, so a jumps to 1 without a frame; the result
  // is the number stopped.
  EXPECT_EQ(scene.System<TweenSystem>().KillTweensOf(a, true), 2);
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_FALSE(a1.IsActive() || a2.IsActive());
  EXPECT_TRUE(b1.IsActive());
}

TEST(TweenTest, TweensEndWithTheirSceneWithoutCallbacks) {
  int calls = 0;
  Tween t;
  {
    Scene scene;
    // Declared after the scene and so destroyed before it: a write made while the scene goes down
    // would reach a dead variable.
    float v = 0.0f;
    t = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
            .OnComplete([&] { ++calls; })
            .OnKill([&] { ++calls; });
    scene.Tick(0.1f);
    EXPECT_TRUE(t.IsActive());
  }
  // The handle outlives the scene and must still answer.
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
