// Saving and loading the player's progress on a file-backed SQLite store (WAL,
// synced on every write) in a fresh temporary folder, with the shipped content.
// One save of the roster (30 players) and one of the equipment (100 pieces) are
// what a tap on the status or inventory screen costs; a value changes before
// each save, as a tap changes one, so every save is really written and synced.
// Each reports the median and worst single save besides Google Benchmark's own
// aggregates, next to its anchor: a bare SQLite upsert of the same bytes into
// the same table with the same pragmas (WAL, synchronous=FULL). Loading reads
// every entry of a save with a full roster (31 players, each wearing six items)
// and a large inventory (600 pieces, 49 material stacks), as a resume does.
// Run: build/bench/bench_save
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/Job.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "data/sheet/SheetLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "ui/SoundMgr.h"

namespace {

namespace fs = std::filesystem;
using namespace tabiji;

// The game's managers on a save store in a temporary folder of their own.
class BenchGame {
 public:
  BenchGame() {
    std::string pattern = (fs::temp_directory_path() / "tabiji-bench-save-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    scene.Build([](engine::Scene& s) {
      engine::GameObject& object = s.CreateObject("DB");
      SheetLoader::LoadAll(object, TABIJI_CONTENT_DIR);
      object.AddComponent<DB>();
      engine::GameObject& game = s.CreateObject("GameMgr");
      game.AddComponent<PartyMgr>();
      game.AddComponent<InventoryMgr>();
      game.AddComponent<GameMgr>();
      s.CreateObject("SoundMgr").AddComponent<SoundMgr>();
      s.CreateObject("SaveMgr").AddComponent<SaveMgr>();
    });
    db = DB::Instance();
    game = GameMgr::Instance();
    save = SaveMgr::Instance();
    save->SetStore(std::make_shared<engine::SqliteSaveStore>((folder_ / "save.db").string()));
  }
  ~BenchGame() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // `pieces` pieces of equipment of every template in turn with 0 to 3 affixes,
  // `players` players of every job in turn, each wearing up to `worn` fitting
  // pieces, and one stack of every material.
  void Fill(int pieces, int players, int worn) {
    const auto& affixes = db->GetAllAffixes();
    std::vector<std::shared_ptr<Equip>> free;
    for (int i = 0; i < pieces; ++i) {
      std::vector<const Affix*> rolled;
      for (int a = 0; a < i % 4; ++a) rolled.push_back(&affixes[(i * 7 + a) % affixes.size()]);
      auto equip =
          std::make_shared<Equip>(&db->equipBases[i % db->equipBases.size()], std::move(rolled));
      game->inventoryMgr->Add(equip);
      free.push_back(equip);
    }
    for (const IngredientBase& base : db->AllIngredientBases()) {
      game->inventoryMgr->Add(std::make_shared<Ingredient>(&base, 500));
    }
    const auto& jobs = db->FindAllJob();
    for (int p = 0; p < players; ++p) {
      auto player = std::make_shared<Player>(Attribute(3, 2, 4, 1, 5), jobs[p % jobs.size()].id,
                                             "冒険者" + std::to_string(p));
      player->totalExp = 1000 * p;
      player->SetPosition(p < 5 ? p + 1 : 0);
      int wearing = 0;
      for (Bodypart slot : Player::BODYPARTS) {
        if (wearing == worn) break;
        auto fits = std::find_if(free.begin(), free.end(),
                                 [&](const auto& e) { return e->CanEquip(slot); });
        if (fits == free.end()) continue;
        player->equipDict[slot] = *fits;
        free.erase(fits);
        ++wearing;
      }
      game->partyMgr->players.push_back(player);
    }
  }

  fs::path Folder() const { return folder_; }

  engine::Scene scene;
  DB* db = nullptr;
  GameMgr* game = nullptr;
  SaveMgr* save = nullptr;

 private:
  fs::path folder_;
};

// Times each save by itself, so the median and the worst single save show.
template <class Save>
void TimeEachSave(benchmark::State& state, Save save) {
  std::vector<double> ms;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    save();
    auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.back();
}

double Worst(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end());
}

void BM_SavePlayers(benchmark::State& state) {
  engine::LogCapture quiet;
  BenchGame game;
  game.Fill(100, 30, 3);
  Player& first = *game.game->partyMgr->players.front();
  TimeEachSave(state, [&] {
    ++first.totalExp;
    game.save->SavePlayers();
  });
}
BENCHMARK(BM_SavePlayers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("worst", Worst);

void BM_SaveEquips(benchmark::State& state) {
  engine::LogCapture quiet;
  BenchGame game;
  game.Fill(100, 30, 3);
  Item& first = *game.game->inventoryMgr->items.front();
  TimeEachSave(state, [&] {
    first.favorite = !first.favorite;
    game.save->SaveEquips();
  });
}
BENCHMARK(BM_SaveEquips)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("worst", Worst);

// The anchor of a save: the bytes that SavePlayers writes, upserted by hand into
// a database of the store's own table and pragmas, one byte changed each time.
void BM_BareUpsertOfPlayers(benchmark::State& state) {
  engine::LogCapture quiet;
  BenchGame game;
  game.Fill(100, 30, 3);
  game.save->SavePlayers();
  std::string bytes =
      engine::SqliteSaveStore((game.Folder() / "save.db").string()).Read("dd?tag=pl")->dump();
  sqlite3* db = nullptr;
  sqlite3_open((game.Folder() / "bare.db").string().c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE entries (file TEXT NOT NULL, tag TEXT NOT NULL,"
               " value TEXT NOT NULL, PRIMARY KEY (file, tag)) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO entries (file, tag, value) VALUES ('dd', 'pl', ?1) "
                     "ON CONFLICT (file, tag) DO UPDATE SET value = excluded.value;",
                     -1, &upsert, nullptr);
  TimeEachSave(state, [&] {
    bytes.back() = bytes.back() == ']' ? '}' : ']';
    sqlite3_bind_text(upsert, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(upsert);
  });
  state.counters["bytes"] = static_cast<double>(bytes.size());
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareUpsertOfPlayers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("worst", Worst);

void BM_LoadEverything(benchmark::State& state) {
  engine::LogCapture quiet;
  BenchGame game;
  game.Fill(600, 31, 6);
  SaveMgr& save = *game.save;
  save.SaveAll();
  for (auto _ : state) {
    benchmark::DoNotOptimize(save.LoadPlayers());
    benchmark::DoNotOptimize(save.LoadEquips());
    benchmark::DoNotOptimize(save.LoadIngredient());
    benchmark::DoNotOptimize(save.LoadQuestAdventure());
    benchmark::DoNotOptimize(save.LoadRecipe());
    benchmark::DoNotOptimize(save.LoadRebirthPoints());
    benchmark::DoNotOptimize(save.LoadPlaceUnlock());
    benchmark::DoNotOptimize(save.LoadPlacePoint());
    benchmark::DoNotOptimize(save.LoadClearData());
    benchmark::DoNotOptimize(save.LoadStone());
    benchmark::DoNotOptimize(save.LoadMoney());
    benchmark::DoNotOptimize(save.LoadCMTime());
    benchmark::DoNotOptimize(save.LoadVol());
  }
}
BENCHMARK(BM_LoadEverything)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("worst", Worst);

}  // namespace
