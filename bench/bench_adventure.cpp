// A whole adventure of the longest place played headless, from the finish tap
// to its result panel: every wave's events and battle, the rewards and their
// saves into a file-backed store, at a fixed 30 fps step. The party is raised,
// equipped and kept standing so it wins and every wave is fought. The counter `realtime` is
// game seconds played per wall second; `won_%` says the run really reached its
// rewards. Run: build/bench/bench_adventure
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "adventure/AdventureData.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "items/InventoryMgr.h"
#include "scene/GameScene.h"
#include "town/Place.h"
#include "town/QuestCtr.h"

namespace {

using namespace tabiji;

constexpr float FRAME = 1.0f / 30.0f;
constexpr const char* RESULT = "Canvas/AdventureCtr/resultPanel";
constexpr const char* END = "Canvas/AdventureCtr/resultPanel/endTxt";
constexpr const char* CLOSE = "Canvas/AdventureCtr/resultPanel/closeBtn";
// Far more game time than any adventure's waves take; a run that reaches it is
// reported as an error rather than measured.
constexpr int MAX_FRAMES = 30 * 60 * 30;

void BM_LongestAdventure(benchmark::State& state) {
  engine::LogCapture quiet;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "tabiji-bench-adventure";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Scene scene;
  GameSceneOptions options;
  options.store = std::make_shared<engine::SqliteSaveStore>(dir / "save.db");
  BuildGameScene(scene, options);
  for (int i = 0; i < 3; ++i) scene.Tick(FRAME);

  GameMgr& game = *GameMgr::Instance();
  DB& db = *DB::Instance();
  for (const auto& p : game.partyMgr->Party()) {
    p->AddExp(db.TotalExpForLv(200));
    p->AutoAttach(*game.partyMgr, *game.inventoryMgr);
  }
  const std::vector<Place>& places = db.GetAllPlaces();
  const Place& longest =
      *std::max_element(places.begin(), places.end(),
                        [](const Place& a, const Place& b) { return a.clearMin < b.clearMin; });
  engine::GameObject* result = scene.Find(RESULT);
  auto* end = scene.Find(END) != nullptr ? scene.Find(END)->GetComponent<engine::Label>() : nullptr;
  auto* close =
      scene.Find(CLOSE) != nullptr ? scene.Find(CLOSE)->GetComponent<engine::Button>() : nullptr;
  QuestCtr* quest = QuestCtr::Instance();
  if (result == nullptr || end == nullptr || close == nullptr || quest == nullptr) {
    state.SkipWithError("the scene has no quest screen or result panel");
    return;
  }

  double gameSeconds = 0.0;
  int64_t won = 0;
  for (auto _ : state) {
    quest->InstantiateAdventure(AdventureData(&longest, engine::Clock::Now().AddDays(-1), 1, 1));
    scene.Tick(FRAME);
    quest->FinishQuest();
    int frames = 0;
    while (!result->ActiveSelf() && frames < MAX_FRAMES) {
      scene.Tick(FRAME);
      if (++frames % 10 == 0) {
        for (const auto& p : game.partyMgr->Party()) {
          if (!p->IsDead.Value()) p->SetCurrentHP(1 << 29);
        }
      }
    }
    if (frames == MAX_FRAMES) {
      state.SkipWithError("the adventure did not reach its result");
      break;
    }
    gameSeconds += frames * FRAME;
    won += end->Text() == "WIN";
    // Closing the result removes the finished adventure, as the player does.
    close->Click();
    scene.Tick(FRAME);
  }
  state.counters["realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s_per_adventure"] = benchmark::Counter(
      gameSeconds / static_cast<double>(std::max<int64_t>(1, state.iterations())));
  state.counters["won_%"] =
      benchmark::Counter(100.0 * static_cast<double>(won) /
                         static_cast<double>(std::max<int64_t>(1, state.iterations())));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LongestAdventure)->Unit(benchmark::kMillisecond);

}  // namespace
