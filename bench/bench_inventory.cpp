// The inventory list rebuilt as a player re-sorts it: every entry destroyed and
// made anew with its item icon, then the frame that lets the old ones go, for a
// list of N pieces of equipment. Run: build/bench/bench_inventory
#include <benchmark/benchmark.h>

#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"
#include "scene/GameScene.h"
#include "ui/ItemView.h"

namespace {

using namespace tabiji;

void BM_InventoryResort(benchmark::State& state) {
  engine::LogCapture quiet;
  engine::Scene scene;
  BuildGameScene(scene, GameSceneOptions{});
  scene.Tick(0.0f);
  GameMgr& game = *GameMgr::Instance();
  DB& db = *DB::Instance();
  for (int i = 0; game.inventoryMgr->EquipNum() < state.range(0); ++i) {
    const EquipBase& base = db.equipBases[static_cast<size_t>(i) % db.equipBases.size()];
    game.inventoryMgr->Add(std::make_shared<Equip>(&base, db.SearchRandomAffixes(i % 4)));
  }
  const std::string view = "Canvas/MenuCtr/menuPanels/inventory/itemView/";
  scene.Find("Canvas/MenuCtr/menuTgls/inventory")->GetComponent<engine::Toggle>()->Tap();
  scene.Tick(1.0f / 30.0f);
  engine::Toggle* sorts[] = {
      scene.Find(view + "sortTgls/rank")->GetComponent<engine::Toggle>(),
      scene.Find(view + "sortTgls/new")->GetComponent<engine::Toggle>(),
  };
  const auto* list = scene.Find(view)->GetComponent<ItemView>();
  int turn = 0;
  for (auto _ : state) {
    sorts[turn++ % 2]->Tap();
    scene.Tick(1.0f / 30.0f);
  }
  if (list->itemTgls.size() != static_cast<size_t>(state.range(0))) {
    state.SkipWithError("the list does not show every piece");
  }
}
BENCHMARK(BM_InventoryResort)->Arg(100)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
