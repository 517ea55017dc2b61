// Building the game database from the shipped tables: reading the fourteen TSV
// files, then turning their rows into records. The difference between the two
// figures is the record building. Run: build/bench/bench_database
#include <benchmark/benchmark.h>

#include "data/DB.h"
#include "data/sheet/SheetLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

void BM_LoadTables(benchmark::State& state) {
  engine::LogCapture quiet;
  for (auto _ : state) {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateObject("DB");
    benchmark::DoNotOptimize(tabiji::SheetLoader::LoadAll(object, TABIJI_CONTENT_DIR));
  }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

void BM_LoadTablesAndBuildDatabase(benchmark::State& state) {
  engine::LogCapture quiet;
  for (auto _ : state) {
    engine::Scene scene;
    scene.Build([](engine::Scene& s) {
      engine::GameObject& object = s.CreateObject("DB");
      tabiji::SheetLoader::LoadAll(object, TABIJI_CONTENT_DIR);
      object.AddComponent<tabiji::DB>();
    });
    benchmark::DoNotOptimize(tabiji::DB::Instance());
  }
}
BENCHMARK(BM_LoadTablesAndBuildDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
