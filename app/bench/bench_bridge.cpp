// What the bridge costs a frame: an idle sync over a screenful of bridged
// objects (the per-frame activity and children checks), a sync after a few
// widget changes, and bridging a tree for the first time.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <string>

#include "bridge/SceneBridge.h"
#include "engine/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/SpriteMap.h"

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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
