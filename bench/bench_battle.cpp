// The battle's cost. BM_BusiestBattleFrame: one frame of the busiest battle (a
// full party of five at a high level, every skill learnt, against five enemies
// that never fall, every act counting, effects and pop-ups running); the goal
// is under 1 % of the 33.3 ms frame. BM_HeadlessBattle: whole battles of the
// first party against the first place's waves at a fixed 30 fps step; the
// counter `realtime` is game seconds played per wall second (goal: 10,000 or
// more). Run: build/bench/bench_battle
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

#include "battle/BattleWatch.h"
#include "characters/Enemy.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "debug/PracticeBattle.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "items/InventoryMgr.h"
#include "scene/GameScene.h"

namespace {

using namespace tabiji;

constexpr float FRAME = 1.0f / 30.0f;

struct Game {
  engine::LogCapture quiet;
  engine::Scene scene;
  PracticeBattle* practice = nullptr;

  Game() {
    BuildGameScene(scene, GameSceneOptions{});
    scene.Tick(0.0f);
    practice = scene.FindFirstActive<PracticeBattle>();
  }
  BattleWatch::Side Party() {
    BattleWatch::Side party;
    for (const auto& p : GameMgr::Instance()->partyMgr->Party()) party.push_back(p);
    return party;
  }
};

void BM_BusiestBattleFrame(benchmark::State& state) {
  Game game;
  GameMgr& mgr = *GameMgr::Instance();
  DB& db = *DB::Instance();
  BattleWatch::Side party = game.Party();
  for (const auto& c : party) {
    auto& p = static_cast<Player&>(*c);
    p.AddExp(db.TotalExpForLv(60));
    p.AutoAttach(*mgr.partyMgr, *mgr.inventoryMgr);
  }
  BattleWatch::Side wave;
  for (int32_t pos = 1; pos <= 5; ++pos) {
    wave.push_back(
        std::make_shared<Enemy>(&db.AllEnemyKinds()[static_cast<size_t>(pos)], 40, pos, pos));
  }
  game.practice->Begin(party, {wave});
  // Nobody falls: the battle stays at its busiest for as long as it is measured.
  auto endless = [&] {
    for (const auto& c : party) c->SetCurrentHP(1 << 29);
    for (const auto& c : wave) c->SetCurrentHP(1 << 29);
  };
  endless();
  for (int i = 0; i < 150; ++i) game.scene.Tick(FRAME);
  int64_t frames = 0;
  for (auto _ : state) {
    game.scene.Tick(FRAME);
    if (++frames % 10 == 0) endless();
  }
  if (game.practice->result) state.SkipWithError("the battle ended while measured");
}
BENCHMARK(BM_BusiestBattleFrame)->Unit(benchmark::kMicrosecond);

// The same scene's frame with no battle on: what every frame costs before the
// battle adds its own, so the two figures above can be told apart.
void BM_SceneFrameWithoutBattle(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.scene.Tick(FRAME);
}
BENCHMARK(BM_SceneFrameWithoutBattle)->Unit(benchmark::kMicrosecond);

void BM_HeadlessBattle(benchmark::State& state) {
  Game game;
  const Place& place = DB::Instance()->places.front();
  double gameSeconds = 0.0;
  int64_t won = 0;
  for (auto _ : state) {
    BattleWatch::Side party = game.Party();
    game.practice->Begin(party, PracticeBattle::WavesOf(place, 1));
    int frames = 0;
    while (!game.practice->result && frames < 30 * 600) {
      game.scene.Tick(FRAME);
      ++frames;
    }
    gameSeconds += frames * FRAME;
    won += game.practice->result.value_or(false);
  }
  state.counters["realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s_per_battle"] =
      benchmark::Counter(gameSeconds / static_cast<double>(state.iterations()));
  state.counters["won_%"] = benchmark::Counter(100.0 * static_cast<double>(won) /
                                               static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeadlessBattle)->Unit(benchmark::kMillisecond);

}  // namespace
