// What the bridge costs a frame. On a synthetic tree: an idle sync over a
// screenful of bridged objects, a sync after a few widget changes, and bridging a
// tree for the first time, and a battle frame at x3. On the game's own scene drawn by its QML skin
// in an offscreen window (the real thing): a whole frame (tick, sync, and the events in which QML
// re-reads what changed and Qt Quick draws) idle on the start screen, and with N of its shown rects
// moving and N of its shown labels changing text.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <functional>
#include <memory>
#include <string>

#include "bridge/SceneBridge.h"
#include "debug/PracticeBattle.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Toggle.h"
#include "scene/GameScene.h"
#include "ui/ImageMgr.h"
#include "ui/SpriteMap.h"

Q_IMPORT_QML_PLUGIN(TabijiPlugin)

namespace {

using tabiji::app::SceneBridge;
using tabiji::app::SceneObject;

// `rows` rows under one list, each a rect with an image and two labelled children.
void BuildList(engine::Scene& scene, int rows) {
  engine::GameObject& list = scene.CreateObject("list");
  for (int i = 0; i < rows; ++i) {
    engine::GameObject& row = list.CreateChild("row" + std::to_string(i));
    row.AddComponent<engine::RectTransform>();
    row.AddComponent<engine::Image>();
    for (const char* part : {"name", "value"}) {
      engine::GameObject& child = row.CreateChild(part);
      child.AddComponent<engine::RectTransform>();
      child.AddComponent<engine::Label>().SetText(part);
    }
  }
}

// Opens every children list, as the generic view does for what it shows.
void BridgeAll(SceneObject* object) {
  for (SceneObject* child : object->Children()->Items()) BridgeAll(child);
}

void BM_SyncIdle(benchmark::State& state) {
  engine::Scene scene;
  BuildList(scene, static_cast<int>(state.range(0)));
  tabiji::SpriteMap sprites;
  SceneBridge bridge(scene, sprites);
  BridgeAll(bridge.find("list"));
  for (auto _ : state) bridge.Sync();
  state.counters["bridged"] = bridge.BridgedObjectCount();
}
BENCHMARK(BM_SyncIdle)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SyncAfterChanges(benchmark::State& state) {
  engine::Scene scene;
  BuildList(scene, 1000);
  tabiji::SpriteMap sprites;
  SceneBridge bridge(scene, sprites);
  BridgeAll(bridge.find("list"));
  const int changes = static_cast<int>(state.range(0));
  std::vector<engine::Label*> labels;
  for (int i = 0; i < changes; ++i) {
    labels.push_back(
        scene.Find("list/row" + std::to_string(i) + "/value")->GetComponent<engine::Label>());
  }
  int64_t n = 0;
  for (auto _ : state) {
    ++n;
    for (engine::Label* label : labels) label->SetText(std::to_string(n));
    bridge.Sync();
  }
}
BENCHMARK(BM_SyncAfterChanges)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_BridgeATreeFirstTime(benchmark::State& state) {
  engine::Scene scene;
  BuildList(scene, 300);
  tabiji::SpriteMap sprites;
  for (auto _ : state) {
    SceneBridge bridge(scene, sprites);
    BridgeAll(bridge.find("list"));
    benchmark::DoNotOptimize(bridge.BridgedObjectCount());
  }
}
BENCHMARK(BM_BridgeATreeFirstTime)->Unit(benchmark::kMillisecond);

// The game as the program shows it: its scene, the bridge and the skin's view.
class GameView {
 public:
  GameView() {
    tabiji::BuildGameScene(scene, tabiji::GameSceneOptions{});
    bridge = std::make_unique<SceneBridge>(scene, tabiji::ImageMgr::Instance()->Sprites());
    SceneBridge::SetInstance(bridge.get());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    view.setSource(QUrl("qrc:/Tabiji/SceneTree.qml"));
    view.show();
    for (int i = 0; i < 100 && !view.isExposed(); ++i) QCoreApplication::processEvents();
    for (int i = 0; i < 30; ++i) Frame();
  }
  ~GameView() { SceneBridge::SetInstance(nullptr); }

  void Frame() {
    scene.Tick(1.0f / 30.0f);
    bridge->Sync();
    QCoreApplication::processEvents();
  }

  // Up to `n` widgets of type W that QML shows (their objects are bridged).
  template <class W>
  std::vector<W*> Shown(size_t n) {
    std::vector<W*> shown;
    for (W* w : scene.FindAll<W>()) {
      if (shown.size() < n && bridge->StateOf(*w) != nullptr) shown.push_back(w);
    }
    return shown;
  }

  engine::Scene scene;
  std::unique_ptr<SceneBridge> bridge;
  QQuickView view;
};

// The start screen's views made again from the game's scene, with every type
// compiled and every face loaded: what making the views costs the first frame,
// less what a first launch of the program adds to it.
void BM_StartScreenViews(benchmark::State& state) {
  engine::LogCapture quiet;
  GameView game;
  QQmlComponent tree(game.view.engine(), QUrl("qrc:/Tabiji/SceneTree.qml"));
  for (auto _ : state) {
    std::unique_ptr<QObject> made(tree.beginCreate(game.view.rootContext()));
    auto* item = qobject_cast<QQuickItem*>(made.get());
    item->setParentItem(game.view.contentItem());
    item->setSize(QSizeF(390, 844));
    tree.completeCreate();
  }
}
BENCHMARK(BM_StartScreenViews)->Unit(benchmark::kMillisecond);

void BM_GameFrameIdle(benchmark::State& state) {
  engine::LogCapture quiet;
  GameView game;
  for (auto _ : state) game.Frame();
  state.counters["bridged"] = game.bridge->BridgedObjectCount();
}
BENCHMARK(BM_GameFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_GameFrameWithChanges(benchmark::State& state) {
  engine::LogCapture quiet;
  GameView game;
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<engine::RectTransform*> rects = game.Shown<engine::RectTransform>(n);
  std::vector<engine::Label*> labels = game.Shown<engine::Label>(n);
  std::vector<engine::Vec3> homes;
  for (auto* r : rects) homes.push_back(r->LocalPosition());
  int64_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < rects.size(); ++i) {
      engine::Vec3 p = homes[i];
      p.x += static_cast<float>(frame % 2);
      rects[i]->SetLocalPosition(p);
    }
    for (auto* label : labels) label->SetText(std::to_string(frame));
    game.Frame();
  }
  state.counters["rects"] = static_cast<double>(rects.size());
  state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(BM_GameFrameWithChanges)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// A frame of a battle at x3 in the real game with the battle screen bridged as
// the skin shows it: the core's frame alone (Arg 0) and with the bridge's sync
// (Arg 1); the difference is the bridge's share of a battle frame.
void BM_BattleFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  engine::Scene scene;
  tabiji::BuildGameScene(scene, tabiji::GameSceneOptions{});
  scene.Tick(0.0f);
  auto* practice = scene.FindFirstActive<tabiji::PracticeBattle>();
  scene.Find("Canvas/BattleWatch/view/speedTgl")->GetComponent<engine::Toggle>()->SetIsOn(true);
  tabiji::SpriteMap sprites;
  SceneBridge bridge(scene, sprites);
  const bool sync = state.range(0) != 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (practice->result || frames == 0) {
      practice->BeginAtPlace(1);
      if (sync) BridgeAll(bridge.find("Canvas"));
    }
    scene.Tick(1.0f / 30.0f);
    if (sync) {
      // What the views open as the battle makes them (avatars, pop-ups, lines).
      if (++frames % 5 == 0) BridgeAll(bridge.find("Canvas/BattleWatch"));
      bridge.Sync();
    } else {
      ++frames;
    }
  }
  state.counters["bridged"] = bridge.BridgedObjectCount();
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
