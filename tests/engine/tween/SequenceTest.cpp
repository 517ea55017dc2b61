/*
 * Plays whole sequences against a real scene and checks when each entry runs, what value it leaves
 * behind and which entries are refused. A test composes tweens, intervals and callbacks into a
 * sequence, moves time on with Scene::Tick, then inspects the fixture's float or its event log.
 * Tweens made by the fixture capture its address, so it has to stay alive and in place while the
 * scene ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class Holder : public Component {
 public:
  float value = 0.0f;
};

// A scene with one float to tween and a log of what happened when.
struct SequenceFixture {
  Scene scene;
  float value = 0.0f;
  struct Event {
    std::string name;
    double time;
  };
  std::vector<Event> events;

  Tween To(float end, float duration, Ease ease = Ease::Linear) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(ease);
  }
  // A tween of nothing that notes when it ends.
  Tween Marker(std::string name, float duration) {
    // The getter is constant and the setter discards its argument, so only the duration and the
    // end callback matter.
    return Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, duration).OnComplete(Note(name));
  }
  std::function<void()> Note(std::string name) {
    // The name is captured by copy because the callback runs after Note has returned.
    return [this, name] { events.push_back({name, scene.GetTime().time}); };
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Event& e : events) names.push_back(e.name);
    return names;
  }
  // Each event came in the first frame that reached its time.
  void ExpectTimes(const std::vector<double>& times, double frame = 0.05) const {
    // A mismatch leaves this helper at once, so the loop cannot index past the end of the log.
    ASSERT_EQ(events.size(), times.size());
    for (size_t i = 0; i < times.size(); ++i) {
      SCOPED_TRACE(events[i].name);
      // With 0.05 s frames an event due at 0.3 may be logged from 0.3 up to 0.35; the 1e-6 covers
      // rounding.
      EXPECT_GE(events[i].time, times[i] - 1e-6);
      EXPECT_LT(events[i].time, times[i] + frame + 1e-6);
    }
  }
  void Run(float seconds, float dt = 0.05f) {
    // The slack keeps summed float error from adding a frame: 0.2 s in steps of 0.05 s is four
    // ticks, not five.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) scene.Tick(dt);
  }
};

TEST(SequenceTest, PlaysAppendJoinIntervalAndCallbacksInOrder) {
  SequenceFixture f;
  Sequence s = Tweens::NewSequence()
                   .Append(f.Marker("a", 0.3f))
                   .Join(f.Marker("b", 0.2f))
                   .AppendInterval(2.0f)
                   .AppendCallback(f.Note("call"))
                   .Append(f.Marker("c", 0.5f))
                   .Join(f.Marker("d", 0.1f))
                   .InsertCallback(0.1f, f.Note("early"))
                   .OnComplete(f.Note("done"));
  // The entry a lasts to 0.3, the interval to 2.3 and c to 2.8. The joined b and d start with a
  // and c and are shorter, so they add nothing.
  EXPECT_NEAR(s.Duration(), 2.8, 1e-5);
  f.Run(5.0f);
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"early", "b", "a", "call", "d", "c", "done"}));
  f.ExpectTimes({0.1, 0.2, 0.3, 2.3, 2.4, 2.8, 2.8});
  EXPECT_FALSE(s.IsActive());
}

TEST(SequenceTest, AStepAcrossTwoEntriesLandsTheFirstBeforeTheSecondStarts) {
  SequenceFixture f;
  f.value = 0.0f;
  Tweens::NewSequence()
      .Append(f.To(1.0f, 0.1f))
      .Append(f.To(5.0f, 0.1f).SetRelative());  // starts from where the first one ends
  f.scene.Tick(0.3f);                           // one long frame covers both
  // 1 + 5. Had the second entry read its start before the first wrote its end, this would be 5.
  EXPECT_EQ(f.value, 6.0f);
}

TEST(SequenceTest, TheLaterEntryOnAPropertyWins) {
  SequenceFixture f;
  Tweens::NewSequence().Append(f.To(1.0f, 1.0f)).Join(f.To(-1.0f, 0.5f));
  // The joined tween is then halfway from 0.05 to -1, which gives -0.475, while the first alone
  // would give 0.25.
  f.Run(0.25f);
  // The joined tween read its start (0.05) after the first one's first step.
  EXPECT_NEAR(f.value, 0.05f + (-1.0f - 0.05f) * 0.5f, 1e-5f);
  f.Run(0.5f);
  EXPECT_FLOAT_EQ(f.value, 0.75f);  // once the joined one has ended, the first shows again
}

TEST(SequenceTest, KillToTheEndLandsEveryEntryAndRunsTheCallbacksOnce) {
  SequenceFixture f;
  int calls = 0, completes = 0;
  Sequence s = Tweens::NewSequence()
                   .Append(f.To(1.0f, 0.5f))
                   .AppendCallback([&] { ++calls; })
                   .Append(f.To(3.0f, 0.5f))
                   .OnComplete([&] { ++completes; });
  f.Run(0.2f);
  // The first tween is only at 0.4 here, so the kill has to pass the callback and the second tween
  // as well to land on 3.
  s.Kill(true);
  EXPECT_EQ(f.value, 3.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completes, 1);
  f.Run(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completes, 1);
}

TEST(SequenceTest, LoopsRewindOrPlayBackwards) {
  struct Case {
    LoopType type;
    float at225;
    float atEnd;
    int calls;
  };
  // A round lasts 2 s, so 2.25 s is 0.25 s into the second. Restart shows the first tween at 0.25;
  // Yoyo is 0.25 s back from the end, where the second tween stands at 1 + 2 * 0.75 = 2.5.
  for (Case c : {Case{LoopType::Restart, 0.25f, 3.0f, 2}, Case{LoopType::Yoyo, 2.5f, 0.0f, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    SequenceFixture f;
    int calls = 0;
    Tweens::NewSequence()
        .Append(f.To(1.0f, 1.0f))
        .AppendCallback([&] { ++calls; })
        .Append(f.To(3.0f, 1.0f))
        .SetLoops(2, c.type);
    f.Run(2.25f);
    EXPECT_NEAR(f.value, c.at225, 1e-3f);
    f.Run(2.0f);
    EXPECT_EQ(f.value, c.atEnd);
    EXPECT_EQ(calls, c.calls);  // callbacks run going forwards only
  }
}

TEST(SequenceTest, NestedSequencePlaysAsOneEntry) {
  SequenceFixture f;
  Sequence inner = Tweens::NewSequence().AppendInterval(0.5f).AppendCallback(f.Note("inner"));
  Tweens::NewSequence().AppendInterval(1.0f).Append(inner).AppendCallback(f.Note("outer"));
  f.Run(2.0f);
  // Both callbacks fall at 1.0 + 0.5 = 1.5 s, and the nested one has to come first.
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"inner", "outer"}));
  f.ExpectTimes({1.5, 1.5});
}

TEST(SequenceTest, RefusesEntriesItCannotOwn) {
  SequenceFixture f;
  LogCapture capture;
  Tween running = f.Marker("x", 1.0f);
  // This frame sets the tween running on its own, which is why the sequence refuses it below.
  f.scene.Tick(0.1f);
  Sequence s = Tweens::NewSequence().Append(running).Append(Tween());
  EXPECT_TRUE(capture.Contains("A running tween cannot join a sequence"));
  EXPECT_TRUE(capture.Contains("already ended"));

  Tween inFirst = f.Marker("y", 0.5f);
  s.Append(inFirst);
  Tweens::NewSequence().Append(inFirst);
  EXPECT_TRUE(capture.Contains("one sequence only"));
  s.Append(s);
  EXPECT_TRUE(capture.Contains("cannot hold itself"));

  f.scene.Tick(0.1f);
  s.AppendInterval(5.0f);
  EXPECT_TRUE(capture.Contains("takes no more entries"));
  // Only inFirst counts; the refused entries have not lengthened the timeline.
  EXPECT_NEAR(s.Duration(), 0.5, 1e-5);

  inFirst.Kill(true);  // owned by the sequence now
  EXPECT_TRUE(capture.Contains("stopped through its sequence"));
  EXPECT_TRUE(inFirst.IsActive());
}

TEST(SequenceTest, ANestedTweenWhoseTargetGoesDropsOutAndTheRestPlaysOn) {
  SequenceFixture f;
  GameObject& object = f.scene.CreateObject("holder");
  Holder& holder = object.AddComponent<Holder>();
  // Keeps the memory alive after the destruction, so that a late write could still be counted.
  std::shared_ptr<Holder> keep = Ref<Holder>(&holder).Lock();
  int writesWhenDead = 0, completes = 0;
  Tween onHolder = Tweens::To([&] { return holder.value; },
                              [&](float v) {
                                if (holder.IsDestroyed()) ++writesWhenDead;
                                holder.value = v;
                              },
                              1.0f, 1.0f)
                       .SetTarget(holder)
                       .OnComplete([&] { ++completes; });
  Tweens::NewSequence()
      .Append(onHolder)
      .Join(f.To(2.0f, 1.0f))
      .AppendCallback(f.Note("end"))
      .OnComplete(f.Note("done"));
  f.Run(0.2f);
  f.scene.Destroy(object);
  f.Run(1.0f);
  EXPECT_EQ(writesWhenDead, 0);
  // The dropped tween does not report completion, yet the sequence's own callbacks still run at
  // 1.0 s.
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(f.value, 2.0f);
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"end", "done"}));
  f.ExpectTimes({1.0, 1.0});
}

TEST(SequenceTest, TheSequenceIsFrozenByTimeScaleZeroLikeAnyTween) {
  SequenceFixture f;
  f.scene.SetTimeScale(0.0f);
  Tweens::NewSequence().AppendInterval(0.5f).AppendCallback(f.Note("call"));
  f.Run(3.0f);
  EXPECT_TRUE(f.events.empty());
  f.scene.SetTimeScale(3.0f);
  // 0.2 s of real time at scale 3 is 0.6 s for the sequence, enough to pass the callback at 0.5.
  f.Run(0.2f);
  EXPECT_EQ(f.events.size(), 1u);
}

}  // namespace
}  // namespace engine
