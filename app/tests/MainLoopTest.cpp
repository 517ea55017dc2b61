#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include "bridge/SceneBridge.h"
#include "engine/Scene.h"
#include "engine/widgets/Label.h"
#include "runtime/MainLoop.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {
namespace {

// Sets the frame rate from inside the game, as the game manager does while it starts.
class RateSetter : public engine::Component {
 public:
  explicit RateSetter(int rate) : rate_(rate) {}

 protected:
  void Start() override { GetScene().SetTargetFrameRate(rate_); }

 private:
  int rate_;
};

// Runs the event loop until the loop finishes (or a watchdog gives up).
bool RunUntilFinished(MainLoop& loop) {
  bool finished = false;
  QObject::connect(&loop, &MainLoop::finished, [&] {
    finished = true;
    QCoreApplication::exit(0);
  });
  QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
  loop.Start();
  QCoreApplication::exec();
  return finished;
}

TEST(MainLoopTest, FastModeRunsTheFramesAtTheTargetStep) {
  engine::Scene scene;
  scene.CreateObject("manager").AddComponent<RateSetter>(30);
  engine::Label& label = scene.CreateObject("label").AddComponent<engine::Label>();
  tabiji::SpriteMap sprites;
  SceneBridge bridge(scene, sprites);
  LabelState* state = bridge.find("label")->Label();
  QSignalSpy changed(state, &WidgetState::changed);
  MainLoop loop(scene, bridge, {.frames = 60, .fast = true});
  QObject::connect(&loop, &MainLoop::frameDone, [&](qint64 frame) {
    if (frame == 10) label.SetText("十");
  });

  ASSERT_TRUE(RunUntilFinished(loop));
  EXPECT_EQ(scene.GetTime().frameCount, 60);
  // The first frame runs at the engine's default rate (60): the game sets 30 in it.
  EXPECT_NEAR(scene.GetTime().time, 1.0 / 60 + 59.0 / 30, 1e-4);
  EXPECT_EQ(changed.count(), 1) << "the bridge synced after the frame that changed it";
  EXPECT_EQ(state->Text(), "十");
}

TEST(MainLoopTest, RealTimeFollowsTheRateTheGameSets) {
  engine::Scene scene;
  scene.CreateObject("manager").AddComponent<RateSetter>(20);
  tabiji::SpriteMap sprites;
  SceneBridge bridge(scene, sprites);
  MainLoop loop(scene, bridge, {.frames = 5, .fast = false});
  ASSERT_TRUE(RunUntilFinished(loop));
  EXPECT_EQ(loop.IntervalMs(), 50);
  // Real time went by: five frames at 20 per second take at least 0.15 s after the first.
  EXPECT_GE(scene.GetTime().unscaledTime, 0.15);
  EXPECT_LT(scene.GetTime().unscaledTime, 5.0);
}

}  // namespace
}  // namespace tabiji::app
