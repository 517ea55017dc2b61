#pragma once

#include <memory>

#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "data/sheet/PlaceDB.h"
#include "data/sheet/PlaceLvDB.h"
#include "data/sheet/RecipeDB.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/SmallDB.h"
#include "ui/SoundMgr.h"

namespace tabiji::savetest {

// The part of the game scene that saving reads from: the small test database
// with places 1 and 2, unlocks 1 to 3 and recipes 1, 3 and 26 added; the game
// manager with its roster and inventory; the sound manager; the save manager on
// `store` (an in-memory one when none is given). No frame runs, so the game
// manager's start (new game or resume) does not: tests set the state themselves.
class SaveScene {
 public:
  explicit SaveScene(std::shared_ptr<engine::SaveStore> givenStore = nullptr) {
    test::SmallDB small(scene);
    small.Add<PlaceDB>({"1", "1", "1", "0", "はじまりの森", "5", "3", "0", "0", "0", "0", "n1",
                        "1,3,5", "1", "1", "2", "2", "1"});
    small.Add<PlaceDB>({"2", "2", "2", "1", "西の洞窟", "10", "3", "0", "0", "0", "0", "n1",
                        "2,4,6", "1", "1", "2", "2", "1"});
    small.Add<PlaceLvDB>({"1", "1", "0", "3", "鍛冶屋", "{0}番の鍛冶屋", "smith", "4"});
    small.Add<PlaceLvDB>({"2", "1", "1", "5", "近道", "{0}%短縮", "atime", "20"});
    small.Add<PlaceLvDB>({"3", "2", "0", "4", "道", "{0}へ", "place", "1"});
    small.Add<RecipeDB>({"1", "1", "0", "1", "wp|g1", "3,2"});
    small.Add<RecipeDB>({"3", "1", "4", "2", "wp", "4"});
    small.Add<RecipeDB>({"26", "2", "0", "3", "wp", "1"});
    db = &small.Build();

    engine::GameObject& gameObject = scene.CreateObject("GameMgr");
    party = &gameObject.AddComponent<PartyMgr>();
    inventory = &gameObject.AddComponent<InventoryMgr>();
    game = &gameObject.AddComponent<GameMgr>();
    sound = &scene.CreateObject("SoundMgr").AddComponent<SoundMgr>();
    save = &scene.CreateObject("SaveMgr").AddComponent<SaveMgr>();
    store =
        givenStore != nullptr ? givenStore : std::make_shared<engine::SqliteSaveStore>(":memory:");
    save->SetStore(store);
  }

  engine::Scene scene;
  DB* db = nullptr;
  PartyMgr* party = nullptr;
  InventoryMgr* inventory = nullptr;
  GameMgr* game = nullptr;
  SoundMgr* sound = nullptr;
  SaveMgr* save = nullptr;
  std::shared_ptr<engine::SaveStore> store;
};

}  // namespace tabiji::savetest
