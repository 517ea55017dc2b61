#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <stdexcept>

#include "bridge/SceneBridge.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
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

// Runs the event loop until the loop finishes or fails: its exit status (0 once
// the frames ran, -1 when a watchdog gave up).
int RunLoop(MainLoop& loop) {
  QObject::connect(&loop, &MainLoop::finished, &loop, [] { QCoreApplication::exit(0); });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  watchdog.start(10000);
  loop.Start();
  return QCoreApplication::exec();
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

  ASSERT_EQ(RunLoop(loop), 0);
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
  ASSERT_EQ(RunLoop(loop), 0);
  EXPECT_EQ(loop.IntervalMs(), 50);
  // Real time went by: five frames at 20 per second take at least 0.15 s after the first.
  EXPECT_GE(scene.GetTime().unscaledTime, 0.15);
  EXPECT_LT(scene.GetTime().unscaledTime, 5.0);
}

class Thrower : public engine::Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST(MainLoopTest, AComponentWhoseUpdateThrowsIsLoggedAndTheGameGoesOn) {
  engine::LogCapture log;
  engine::Scene scene;
  scene.CreateObject("broken").AddComponent<Thrower>();
  tabiji::SpriteMap sprites;
  SceneBridge bridge(scene, sprites);
  MainLoop loop(scene, bridge, {.frames = 5, .fast = true});
  ASSERT_EQ(RunLoop(loop), 0);
  EXPECT_EQ(loop.Frames(), 5);
  EXPECT_EQ(log.Count("Update failed: boom"), 5);
}

// A piece of the game whose action saves in one transaction and fails halfway,
// called from a frame as the start-up and the tours call the game.
class Shop : public engine::Component {
 public:
  explicit Shop(engine::SaveStore& store) : store_(store) {}
  bool stocked = false;

  void Buy() {
    engine::SaveTransaction action(store_);
    store_.Write("money", 0);
    if (!stocked) throw std::runtime_error("the item is gone");
    store_.Write("item", 1);
  }

 private:
  engine::SaveStore& store_;
};

TEST(MainLoopTest, AFrameThatThrowsEndsTheGameWithTheSaveAsBeforeTheAction) {
  engine::LogCapture log;
  engine::SqliteSaveStore store(":memory:");
  store.Write("money", 100);
  engine::Scene scene;
  Shop& shop = scene.CreateObject("shop").AddComponent<Shop>(store);
  tabiji::SpriteMap sprites;
  SceneBridge bridge(scene, sprites);
  MainLoop loop(scene, bridge, {.frames = 10, .fast = true});
  qint64 last = 0;
  QObject::connect(&loop, &MainLoop::frameDone, [&](qint64 frame) {
    last = frame;
    if (frame == 3) shop.Buy();
  });

  EXPECT_EQ(RunLoop(loop), MainLoop::FAILED_STATUS) << "the event loop ends, with a failure";
  EXPECT_EQ(last, 3) << "no frame runs after the one that failed";
  EXPECT_EQ(scene.GetTime().frameCount, 3);
  EXPECT_TRUE(log.Contains("Frame 3 failed: the item is gone")) << "and the log says why";
  EXPECT_EQ(store.Read("money"), 100) << "the half-done action left nothing in the save";
  EXPECT_FALSE(store.Exists("item"));
}

}  // namespace
}  // namespace tabiji::app
