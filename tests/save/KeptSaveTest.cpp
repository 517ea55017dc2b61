// A save written by the first layout of the save database, kept as it was, must
// still resume whole in every later version of the game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/save/SqliteSaveStore.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/GameFixture.h"
#include "town/Place.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

namespace fs = std::filesystem;

TEST(KeptSaveTest, ALayoutOneSaveResumesWhole) {
  char pattern[] = "/tmp/tabiji-kept-save-XXXXXX";
  fs::path folder = mkdtemp(pattern);
  fs::path copy = folder / "save.db";
  // A copy: opening a save may upgrade it, and the kept file must stay as it is.
  fs::copy_file(fs::path(TABIJI_TEST_FIXTURES_DIR) / "save" / "layout-v1.db", copy);
  {
    test::GameFixture game(std::make_shared<engine::SqliteSaveStore>(copy.string()),
                           engine::DateTime(2026, 12, 1, 9, 0, 0));
    game.RunFrames(1);
    GameMgr& gm = *GameMgr::Instance();
    DB& db = *DB::Instance();
    EXPECT_TRUE(SaveMgr::Instance()->DamagedEntries().empty());

    const auto& players = gm.partyMgr->players;
    ASSERT_EQ(players.size(), 5u);
    EXPECT_EQ(players[0]->name, "セリス");
    EXPECT_EQ(players[0]->totalExp, 250);
    auto sword = players[0]->FindEquipped(Bodypart::right);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword, gm.inventoryMgr->items[0]);
    EXPECT_EQ(sword->equipBase->id, 1);
    EXPECT_EQ(gm.inventoryMgr->EquipNum(), 6);
    auto extra = std::dynamic_pointer_cast<Equip>(gm.inventoryMgr->items[5]);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->affixes.size(), 2u);

    EXPECT_EQ(gm.money, 777);
    EXPECT_EQ(gm.stone, 42);
    EXPECT_EQ(gm.advTimeLv, 1);
    EXPECT_EQ(gm.rebirthPoint, 2);
    EXPECT_EQ(db.places[0].point, 9);
    EXPECT_TRUE(db.placeUnlocks[0].unlocked);
    EXPECT_EQ(db.recipes[0].generateNum, 6);
    ASSERT_EQ(gm.cleardDataList.size(), 1u);
    EXPECT_EQ(gm.cleardDataList[0].placeId, 1);
    EXPECT_EQ(gm.cmLastWatchTime, engine::DateTime(2026, 12, 1, 7, 30, 0));
    EXPECT_FLOAT_EQ(SoundMgr::Instance()->BGMVolume(), 0.5f);
    ASSERT_TRUE(gm.resumedAdventure.has_value());
    EXPECT_EQ(gm.resumedAdventure->place->id, 1);
    EXPECT_EQ(gm.resumedAdventure->timeMulti, 2);
    EXPECT_EQ(gm.resumedAdventure->startTime, engine::DateTime(2026, 12, 1, 8, 0, 0));
  }
  // Upgraded on the way: every entry now carries its checksum and reads back sound.
  engine::SqliteSaveStore upgraded(copy.string());
  EXPECT_EQ(upgraded.LayoutVersion(), engine::SqliteSaveStore::LAYOUT_VERSION);
  for (const std::string& key : upgraded.Keys()) EXPECT_NO_THROW(upgraded.Read(key)) << key;
  EXPECT_EQ(upgraded.Keys().size(), 13u);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tabiji
