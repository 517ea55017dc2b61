// A full resume: building the whole scene on a save that holds a large roster and
// inventory, and running its first frame (the game manager's start loads every
// entry and re-links worn equipment). Run: build/bench/bench_resume
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "scene/GameScene.h"

namespace {

using namespace tabiji;

// 31 players (the roster's ceiling) each wearing six pieces, 600 pieces in all.
void FillLargeSave(const std::string& path) {
  engine::Scene scene;
  GameSceneOptions options;
  options.store = std::make_shared<engine::SqliteSaveStore>(path);
  BuildGameScene(scene, options);
  scene.Tick(0.0f);
  GameMgr& game = *GameMgr::Instance();
  DB& db = *DB::Instance();
  while (game.partyMgr->AddPlayer(Player::Gen(1))) {
  }
  for (int i = 0; game.inventoryMgr->EquipNum() < 600; ++i) {
    const EquipBase& base = db.equipBases[static_cast<size_t>(i) % db.equipBases.size()];
    game.inventoryMgr->Add(std::make_shared<Equip>(&base, db.SearchRandomAffixes(i % 4)));
  }
  for (auto& player : game.partyMgr->players)
    player->AutoAttach(*game.partyMgr, *game.inventoryMgr);
  SaveMgr::Instance()->SavePlayers();
  SaveMgr::Instance()->SaveEquips();
}

void BM_ResumeLargeSave(benchmark::State& state) {
  engine::LogCapture quiet;
  char pattern[] = "/tmp/tabiji-bench-resume-XXXXXX";
  std::filesystem::path folder = mkdtemp(pattern);
  std::string path = (folder / "save.db").string();
  FillLargeSave(path);
  for (auto _ : state) {
    engine::Scene scene;
    GameSceneOptions options;
    options.store = std::make_shared<engine::SqliteSaveStore>(path);
    BuildGameScene(scene, options);
    scene.Tick(0.0f);
    const GameMgr& game = *GameMgr::Instance();
    if (game.partyMgr->players.size() != 31 || game.inventoryMgr->EquipNum() != 600) {
      state.SkipWithError("the save did not resume whole");
      break;
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ResumeLargeSave)->Unit(benchmark::kMillisecond);

}  // namespace
