// A full resume: building the whole scene on a save that holds a large roster and
// inventory, and running its first frame (the game manager's start loads every
// entry and re-links worn equipment). The save is 31 players wearing six pieces
// each among 600 pieces (the roster's ceiling), then 10 and 100 times that, so
// the growth with the size of the save shows. Run: build/bench/bench_resume
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <map>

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

constexpr size_t PLAYERS = 31;
constexpr int32_t PIECES = 600;

// `times` * 31 players, each wearing a fitting piece in every slot, among
// `times` * 600 pieces. Past the roster's ceiling the players go straight into
// the list: a save can hold what the game would not make.
void FillLargeSave(const std::string& path, int times) {
  engine::Scene scene;
  GameSceneOptions options;
  options.store = std::make_shared<engine::SqliteSaveStore>(path);
  BuildGameScene(scene, options);
  scene.Tick(0.0f);
  GameMgr& game = *GameMgr::Instance();
  DB& db = *DB::Instance();
  auto& players = game.partyMgr->players;
  while (players.size() < PLAYERS * times) players.push_back(Player::Gen(1));
  const int32_t toAdd = PIECES * times - game.inventoryMgr->EquipNum();
  for (int32_t i = 0; i < toAdd; ++i) {
    const EquipBase& base = db.equipBases[static_cast<size_t>(i) % db.equipBases.size()];
    game.inventoryMgr->Add(std::make_shared<Equip>(&base, db.SearchRandomAffixes(i % 4)));
  }
  std::map<Player::Bodypart, std::deque<std::shared_ptr<Equip>>> fitting;
  for (auto& eq : game.inventoryMgr->SearchNotEquipped()) {
    for (Player::Bodypart bp : Player::BODYPARTS) {
      if (eq->CanEquip(bp)) {
        fitting[bp].push_back(eq);
        break;
      }
    }
  }
  for (auto& player : players) {
    player->equipDict.clear();
    for (Player::Bodypart bp : Player::BODYPARTS) {
      if (fitting[bp].empty()) continue;
      player->equipDict[bp] = fitting[bp].front();
      fitting[bp].pop_front();
    }
  }
  SaveMgr::Instance()->SavePlayers();
  SaveMgr::Instance()->SaveEquips();
}

void BM_ResumeLargeSave(benchmark::State& state) {
  engine::LogCapture quiet;
  const int times = static_cast<int>(state.range(0));
  char pattern[] = "/tmp/tabiji-bench-resume-XXXXXX";
  std::filesystem::path folder = mkdtemp(pattern);
  std::string path = (folder / "save.db").string();
  FillLargeSave(path, times);
  for (auto _ : state) {
    engine::Scene scene;
    GameSceneOptions options;
    options.store = std::make_shared<engine::SqliteSaveStore>(path);
    BuildGameScene(scene, options);
    scene.Tick(0.0f);
    const GameMgr& game = *GameMgr::Instance();
    if (game.partyMgr->players.size() != PLAYERS * times ||
        game.inventoryMgr->EquipNum() != PIECES * times) {
      state.SkipWithError("the save did not resume whole");
      break;
    }
  }
  state.counters["players"] = static_cast<double>(PLAYERS * times);
  state.counters["pieces"] = PIECES * times;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ResumeLargeSave)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
