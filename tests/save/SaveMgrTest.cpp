/*
 * Tests the save manager end to end against a real store: what each save operation writes, what
 * each load returns, and how bad data is handled. Play fills a scene with known values, SaveAll
 * writes them, and the tests inspect the raw JSON, load it into a second scene, or plant other
 * values in the store first. Loads tell apart three outcomes: an absent entry gives nothing
 * silently, a damaged one gives nothing and is recorded after a backup, and a number out of range
 * is mended and logged. The remaining tests cover rebirth, a full store and a manager without a
 * store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "characters/Player.h"
#include "engine/Log.h"
#include "items/Affix.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/Ingredient.h"
#include "items/IngredientBase.h"
#include "save/SaveScene.h"
#include "support/SaveProbe.h"
#include "town/Place.h"

namespace tabiji {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  // mkdtemp replaces the XXXXXX in place and returns the same buffer, so the pattern must be a
  // writable string. The path is copied from it before the string goes away.
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tabiji-save-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // The overload with an error code does not throw for file system errors, which matters in a
    // destructor: an exception there would end the test program.
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Files whose name holds `part`.
  int Count(const std::string& part) const {
    int n = 0;
    // Looks only at the folder itself, not into subfolders.
    for (const auto& entry : fs::directory_iterator(path_)) {
      if (entry.path().filename().string().find(part) != std::string::npos) ++n;
    }
    return n;
  }
  // Returns the first match in whatever order the system lists the files, so it is meaningful only
  // when Count gives 1. With no match the path is empty.
  fs::path Only(const std::string& part) const {
    for (const auto& entry : fs::directory_iterator(path_)) {
      if (entry.path().filename().string().find(part) != std::string::npos) return entry.path();
    }
    return {};
  }

 private:
  fs::path path_;
};

class SaveMgrTest : public ::testing::Test {
 protected:
  // A game in progress: two players (the first wearing a sword with affix 1),
  // three pieces of equipment, two material stacks (one used up), currencies,
  // rebirth values, a cleared place, place progress and craft counts.
  void Play(savetest::SaveScene& s) {
    DB& db = *s.db;
    auto sword =
        std::make_shared<Equip>(db.FindEquipBase(1), std::vector<const Affix*>{db.FindAffix(1)});
    auto ring = std::make_shared<Equip>(db.FindEquipBase(11));
    ring->favorite = true;
    auto shield = std::make_shared<Equip>(
        db.FindEquipBase(3), std::vector<const Affix*>{db.FindAffix(3), db.FindAffix(3)});
    // Equipment and materials are added in turn, so the tests can see that the save splits them
    // into two entries and keeps the order within each.
    s.inventory->Add(sword);
    s.inventory->Add(std::make_shared<Ingredient>(db.FindIngredientBaseById(2), 30));
    s.inventory->Add(ring);
    // An empty stack is a normal state after materials are used up, and it has to be saved as
    // well.
    s.inventory->Add(std::make_shared<Ingredient>(db.FindIngredientBaseById(1), 0));
    s.inventory->Add(shield);
    auto first = std::make_shared<Player>("セリス", 1, 1, Attribute(1, 1, 2, 0, 1), 40,
                                          std::map<Bodypart, std::shared_ptr<Equip>>{});
    // The player shares the inventory's own object. The save writes it twice, once under the
    // inventory and once inside the player.
    first->equipDict[Bodypart::right] = sword;
    auto second = std::make_shared<Player>("アルス", 2, 0, Attribute(2, 0, 1, 2, 1), 0,
                                           std::map<Bodypart, std::shared_ptr<Equip>>{});
    s.party->players = {first, second};
    s.game->stone = 90;
    s.game->money = 1234;
    s.game->rebirthPoint = 5;
    s.game->expLv = 1;
    s.game->moneyLv = 2;
    s.game->advTimeLv = 3;
    s.game->cmLastWatchTime = engine::DateTime(2025, 6, 1, 12, 30, 0);
    ClearData cleared;
    cleared.placeId = 1;
    cleared.difficultyIdSet = {2, 1};
    s.game->cleardDataList = {cleared};
    db.recipes[1].generateNum = 7;  // recipe 3; the others never crafted
    // Only the first unlock is set. The others must be written as false, not left out.
    db.placeUnlocks[0].unlocked = true;
    // Index 1 is the place with id 2; place 1 keeps 0 points.
    db.places[1].point = 55;
    s.sound->SetBGMVolume(0.25f);
    s.sound->SetSEVolume(0.5f);
  }

  void SaveAll(SaveMgr& save) {
    save.SaveAll();
    // The adventure is passed in as a value, so it needs a call of its own. The place is looked up
    // through DB::Instance(), so a SaveScene must exist by now.
    save.SaveQuestAdventure(
        AdventureData(DB::Instance()->FindPlace(2), engine::DateTime(2025, 6, 2, 8, 0, 0), 2, 3));
  }

  engine::LogCapture log_;
};

TEST_F(SaveMgrTest, EachOperationWritesItsEntryInTheSavedLayout) {
  savetest::SaveScene s;
  Play(s);
  SaveAll(*s.save);
  engine::SaveStore& store = *s.store;
  EXPECT_EQ(*store.Read("dd?tag=in"),
            json::parse("[[1,false,[1]],[11,true,[]],[3,false,[3,3]]]"));  // worn included
  EXPECT_EQ(*store.Read("dd?tag=ig"), json::parse("[[2,30],[1,0]]"));      // empty stack too
  EXPECT_EQ(*store.Read("dd?tag=pl"), json::parse(R"([
      ["セリス",1,40,1,[1,1,2,0,1],[[0,[1,false,[1]]]]],
      ["アルス",2,0,0,[2,0,1,2,1],[]]])"));
  EXPECT_EQ(*store.Read("dd?tag=my"), json(1234));
  EXPECT_EQ(*store.Read("dd?tag=st"), json(90));
  EXPECT_EQ(*store.Read("dd?tag=qu"), json::parse(R"([2,"2025-06-02T08:00:00.0000000",2,3])"));
  EXPECT_EQ(*store.Read("dd?tag=cl"), json::parse("[[1,[1,2]]]"));
  // Every recipe, the never-crafted ones with 0.
  EXPECT_EQ(*store.Read("dd?tag=re"), json::parse("[[1,0],[3,7],[26,0]]"));
  EXPECT_EQ(*store.Read("dd?tag=pu"), json::parse("[[1,true],[2,false],[3,false]]"));
  EXPECT_EQ(*store.Read("dd?tag=pp"), json::parse("[[1,0],[2,55]]"));
  // In order: rebirth points, then the experience, money and adventure time levels. The four
  // values differ, so a swap would show.
  EXPECT_EQ(*store.Read("dd?tag=rb"), json::parse("[5,1,2,3]"));
  // 0.25 and 0.5 are exact in binary, so they can be compared with the parsed text without
  // rounding trouble.
  EXPECT_EQ(*store.Read("vl"), json::parse("[0.25,0.5]"));
  EXPECT_EQ(*store.Read("cm"), json("2025-06-01T12:30:00.0000000"));
  // Neither of the two save calls may create these entries.
  EXPECT_FALSE(store.Exists("dd?tag=hp"));
  EXPECT_FALSE(store.Exists("dd?tag=cr"));
}

TEST_F(SaveMgrTest, EveryEntryLoadsBackAsSaved) {
  // An in-memory SQLite database lasts only as long as its connection. The test holds the store
  // itself, so the data outlives the first scene.
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  {
    // The first scene is gone at the end of this block, so whatever loads below must come from the
    // store and not from live objects.
    savetest::SaveScene first(store);
    Play(first);
    SaveAll(*first.save);
  }
  savetest::SaveScene s(store);
  SaveMgr& save = *s.save;
  auto players = save.LoadPlayers();
  ASSERT_TRUE(players.has_value());
  ASSERT_EQ(players->size(), 2u);
  EXPECT_EQ((*players)[0]->name, "セリス");
  EXPECT_EQ((*players)[0]->totalExp, 40);
  EXPECT_EQ((*players)[0]->equipDict.at(Bodypart::right)->equipBase->id, 1);
  EXPECT_EQ((*players)[1]->job, s.db->FindJob(2));
  EXPECT_TRUE((*players)[1]->equipDict.empty());
  auto equips = save.LoadEquips();
  ASSERT_TRUE(equips.has_value());
  ASSERT_EQ(equips->size(), 3u);
  EXPECT_TRUE((*equips)[1]->favorite);
  // Rarity is not part of the saved record. It is worked out again from the two affixes.
  EXPECT_EQ((*equips)[2]->rarity(), Item::Rarity::Rare);  // affixes 3, 3
  auto stacks = save.LoadIngredient();
  ASSERT_TRUE(stacks.has_value());
  ASSERT_EQ(stacks->size(), 2u);
  EXPECT_EQ((*stacks)[0]->ingredientBase->id, 2);
  EXPECT_EQ((*stacks)[1]->num, 0);
  auto adventure = save.LoadQuestAdventure();
  ASSERT_TRUE(adventure.has_value());
  EXPECT_EQ(adventure->place, s.db->FindPlace(2));
  EXPECT_EQ(adventure->startTime, engine::DateTime(2025, 6, 2, 8, 0, 0));
  auto cleared = save.LoadClearData();
  ASSERT_TRUE(cleared.has_value());
  ASSERT_EQ(cleared->size(), 1u);
  EXPECT_EQ((*cleared)[0].difficultyIdSet, (std::set<int32_t>{1, 2}));
  EXPECT_EQ(save.LoadStone(), 90);
  EXPECT_EQ(save.LoadMoney(), 1234);
  EXPECT_EQ(save.LoadRecipe(), (std::map<int32_t, int32_t>{{1, 0}, {3, 7}, {26, 0}}));
  EXPECT_EQ(save.LoadPlaceUnlock(), (std::map<int32_t, bool>{{1, true}, {2, false}, {3, false}}));
  EXPECT_EQ(save.LoadPlacePoint(), (std::map<int32_t, int32_t>{{1, 0}, {2, 55}}));
  EXPECT_EQ(save.LoadRebirthPoints(), (std::array<int32_t, 4>{5, 1, 2, 3}));
  EXPECT_EQ(save.LoadVol(), (std::vector<float>{0.25f, 0.5f}));
  EXPECT_EQ(save.LoadCMTime(), engine::DateTime(2025, 6, 1, 12, 30, 0));
  EXPECT_TRUE(save.DamagedEntries().empty());
}

TEST_F(SaveMgrTest, AbsentEntriesLoadAsNothingWithoutDamage) {
  savetest::SaveScene s;
  EXPECT_FALSE(s.save->LoadPlayers().has_value());
  EXPECT_FALSE(s.save->LoadQuestAdventure().has_value());
  EXPECT_FALSE(s.save->LoadVol().has_value());
  EXPECT_FALSE(s.save->LoadCMTime().has_value());
  EXPECT_TRUE(s.save->DamagedEntries().empty());
  // A fresh start is normal, so missing entries must not even log a warning.
  EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0);
}

TEST_F(SaveMgrTest, DamagedEntriesReadAsAbsentAfterOneCopyOfTheSave) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  // A file rather than memory, because the entries are damaged through the path and the backup has
  // to appear beside it.
  auto store = std::make_shared<engine::SqliteSaveStore>(path);
  savetest::SaveScene s(store);
  Play(s);
  SaveAll(*s.save);
  struct Damage {
    const char* key;
    const char* text;
  };
  const Damage damages[] = {
      {"dd?tag=pl", "[[\"セリス\",1,40,1,[1,1,2,0,1],[]"},  // cut short: not JSON
      {"dd?tag=st", "\"lots\""},                            // wrong type
      {"dd?tag=my", "12.5"},                                // no whole number
      {"dd?tag=rb", "[5,1,2]"},                             // three of four values
      {"dd?tag=in", "[[1,false,[1]],[11,true]]"},           // a short record
      {"dd?tag=qu", "[2,\"2025-13-01T00:00:00\",2,3]"},     // no such date
      {"dd?tag=pu", "[[1,\"yes\"]]"},                       // a flag that is no bool
      {"vl", "{\"bgm\":0.5}"},                              // not a list
  };
  // Planted after the save and past the manager, so it first meets the damage when it loads each
  // entry.
  for (const Damage& d : damages) test::PlantEntry(path, d.key, d.text);

  SaveMgr& save = *s.save;
  // The order of these loads matters: damaged entries are recorded as they are met, and the checks
  // below expect players at index 0 and rebirth values at index 3.
  EXPECT_FALSE(save.LoadPlayers().has_value());
  EXPECT_EQ(folder.Count(".backup-"), 1);  // copied aside at the first damaged entry
  EXPECT_FALSE(save.LoadStone().has_value());
  EXPECT_FALSE(save.LoadMoney().has_value());
  EXPECT_FALSE(save.LoadRebirthPoints().has_value());
  EXPECT_FALSE(save.LoadEquips().has_value());
  EXPECT_FALSE(save.LoadQuestAdventure().has_value());
  EXPECT_FALSE(save.LoadPlaceUnlock().has_value());
  EXPECT_FALSE(save.LoadVol().has_value());
  // The healthy entries still load.
  EXPECT_EQ(save.LoadPlacePoint(), (std::map<int32_t, int32_t>{{1, 0}, {2, 55}}));
  // The stacks were not touched, so damage in one entry must not spread to others.
  EXPECT_TRUE(save.LoadIngredient().has_value());

  EXPECT_EQ(folder.Count(".backup-"), 1);  // one copy holds them all
  // One record for each planted case, eight in all.
  ASSERT_EQ(save.DamagedEntries().size(), std::size(damages));
  EXPECT_EQ(save.DamagedEntries()[0].key, "dd?tag=pl");
  EXPECT_EQ(save.DamagedEntries()[3].key, "dd?tag=rb");
  EXPECT_NE(save.DamagedEntries()[3].reason.find("expected 4 fields, got 3"), std::string::npos);
  EXPECT_TRUE(log_.Contains("damaged save entry dd?tag=st read as absent"));
  EXPECT_EQ(log_.Count("damaged save entry"), static_cast<int>(std::size(damages)));
  ASSERT_TRUE(save.BackupPath().has_value());
  EXPECT_EQ(fs::path(*save.BackupPath()), folder.Only(".backup-"));

  // What a new game then writes leaves the copy as it was.
  s.game->stone = 100;
  // This overwrites the damaged stones in the live save. The backup opened next must still hold
  // the old text.
  save.SaveStone();
  engine::SqliteSaveStore copy(*save.BackupPath());
  // Text that is not JSON already fails in the store. "lots" and 12.5 are valid JSON, so the store
  // returns them, and it is the manager that refuses them for their type.
  EXPECT_THROW(copy.Read("dd?tag=pl"), engine::SaveStoreError);  // the damaged text, kept
  EXPECT_EQ(copy.Read("dd?tag=st"), json("lots"));
  EXPECT_EQ(copy.Read("dd?tag=my"), json(12.5));
  EXPECT_EQ(copy.Read("dd?tag=pp"), json::parse("[[1,0],[2,55]]"));
}

TEST_F(SaveMgrTest, NumbersOutsideTheirRangesAreMendedAndLogged) {
  savetest::SaveScene s;
  engine::SaveStore& store = *s.store;
  // Written through the store, so the entries are sound and only their numbers are off. For the
  // stacks, -5 becomes 0, 1000 becomes 999 and 7 stays.
  store.Write("dd?tag=ig", json::parse("[[1,-5],[2,1000],[3,7]]"));
  store.Write("dd?tag=my", -20);
  store.Write("dd?tag=st", -1);
  store.Write("dd?tag=rb", json::parse("[-5,1,-2,0]"));
  store.Write("dd?tag=re", json::parse("[[1,-4],[3,2]]"));
  store.Write("dd?tag=pp", json::parse("[[1,-9]]"));
  store.Write("vl", json::parse("[1.5,-0.25]"));
  // Player a has several bad numbers at once. The first two attributes lie one beyond each end of
  // the 32-bit range, so they have to be limited before being narrowed: wrapping would turn
  // 2147483648 negative and give 0 instead of 9999.
  store.Write("dd?tag=pl", json::parse(R"([
      ["a",1,-10,99,[2147483648,-2147483649,3,0,1],[]],
      ["b",1,0,1,[1,1,1,1,1],[]], ["c",1,0,1,[1,1,1,1,1],[]], ["d",1,0,-1,[1,1,1,1,1],[]]])"));
  SaveMgr& save = *s.save;
  auto stacks = save.LoadIngredient();
  ASSERT_TRUE(stacks.has_value());
  EXPECT_EQ((*stacks)[0]->num, 0);
  EXPECT_EQ((*stacks)[1]->num, 999);
  EXPECT_EQ((*stacks)[2]->num, 7);
  EXPECT_EQ(save.LoadMoney(), 0);
  EXPECT_EQ(save.LoadStone(), 0);
  // Each of the four values is mended on its own: -5 and -2 become 0, while 1 and 0 stay.
  EXPECT_EQ(save.LoadRebirthPoints(), (std::array<int32_t, 4>{0, 1, 0, 0}));
  EXPECT_EQ(save.LoadRecipe(), (std::map<int32_t, int32_t>{{1, 0}, {3, 2}}));
  EXPECT_EQ(save.LoadPlacePoint(), (std::map<int32_t, int32_t>{{1, 0}}));
  EXPECT_EQ(save.LoadVol(), (std::vector<float>{1.0f, 0.0f}));
  auto players = save.LoadPlayers();
  ASSERT_TRUE(players.has_value());
  EXPECT_EQ((*players)[0]->totalExp, 0);
  // Position 99 is not pulled to the nearest valid place; the player leaves the party instead.
  EXPECT_EQ((*players)[0]->position, 0);
  EXPECT_EQ((*players)[0]->baseAttribute.GetList(), (std::vector<int32_t>{9999, 0, 3, 0, 1}));
  // Players b and c both claim position 1. The first in the list keeps it, and the second moves to
  // 0, so no two share a place.
  EXPECT_EQ((*players)[1]->position, 1);
  EXPECT_EQ((*players)[2]->position, 0);  // the second player in position 1
  EXPECT_EQ((*players)[3]->position, 0);
  // Mending is not damage: the entries load, and none is recorded as lost.
  EXPECT_TRUE(save.DamagedEntries().empty());
  for (const char* key : {"dd?tag=ig", "dd?tag=my", "dd?tag=st", "dd?tag=rb", "dd?tag=re",
                          "dd?tag=pp", "vl", "dd?tag=pl"}) {
    EXPECT_TRUE(log_.Contains(std::string("save entry ") + key + ":")) << key;
  }

  // An adventure the game cannot play is dropped as damage.
  for (const char* adventure :
       {R"([1,"2025-06-02T08:00:00.0000000",0,1])", R"([1,"2025-06-02T08:00:00.0000000",-5,1])",
        R"([1,"2025-06-02T08:00:00.0000000",2,0])"}) {
    // The cases are a time multiplier of 0, one of -5 and a difficulty of 0. Each pass replaces
    // the same entry.
    store.Write("dd?tag=qu", json::parse(adventure));
    EXPECT_FALSE(save.LoadQuestAdventure().has_value()) << adventure;
  }
  // Three failed loads give three records, even though they share one key.
  EXPECT_EQ(save.DamagedEntries().size(), 3u);
}

TEST_F(SaveMgrTest, AShortVolumeListIsNoDamage) {
  savetest::SaveScene s;
  s.store->Write("vl", json::parse("[0.3]"));
  // The list may hold fewer than two volumes, and the result is just as long. The rebirth values
  // differ here: three of four count as damage.
  EXPECT_EQ(s.save->LoadVol(), (std::vector<float>{0.3f}));
  EXPECT_TRUE(s.save->DamagedEntries().empty());
}

TEST_F(SaveMgrTest, StacksOfMaterialsTheContentLacksAreLeftOut) {
  savetest::SaveScene s;
  s.store->Write("dd?tag=ig", json::parse("[[1,5],[42,9],[3,7]]"));
  auto stacks = s.save->LoadIngredient();
  ASSERT_TRUE(stacks.has_value());
  // Only the stack of material 42 is dropped. Its neighbours keep their order, and the entry as a
  // whole is not treated as damaged.
  ASSERT_EQ(stacks->size(), 2u);
  EXPECT_EQ((*stacks)[0]->ingredientBase->id, 1);
  EXPECT_EQ((*stacks)[1]->ingredientBase->id, 3);
  EXPECT_TRUE(log_.Contains("Not found ingredient Id:42"));
  EXPECT_TRUE(s.save->DamagedEntries().empty());
}

TEST_F(SaveMgrTest, ApplyingMapsLeavesIdsTheSaveLacksAtTheirValues) {
  savetest::SaveScene s;
  DB& db = *s.db;
  db.recipes[2].generateNum = 4;  // recipe 26, newer than the save
  // A save from before recipe 26, unlock 3 and place 2 existed; id 99 is gone.
  SaveMgr::ApplyRecipe({{1, 12}, {3, 2}, {99, 5}}, db);
  // Unlock 3 is missing from the map, so it keeps its current value.
  SaveMgr::ApplyPlaceUnlock({{1, true}, {2, true}}, db);
  SaveMgr::ApplyPlacePoint({{1, 30}}, db);
  EXPECT_EQ(db.recipes[0].generateNum, 12);
  EXPECT_EQ(db.recipes[1].generateNum, 2);
  // Still 4, not 0: an id missing from the map means no information, not a count of zero. Id 99
  // matches no recipe and changes nothing.
  EXPECT_EQ(db.recipes[2].generateNum, 4);
  EXPECT_TRUE(db.placeUnlocks[1].unlocked);
  EXPECT_FALSE(db.placeUnlocks[2].unlocked);
  EXPECT_EQ(db.places[0].point, 30);
  EXPECT_EQ(db.places[1].point, 0);
}

TEST_F(SaveMgrTest, RebirthKeepsExactlyTheCarriedOverEntries) {
  savetest::SaveScene s;
  Play(s);
  SaveAll(*s.save);
  const char* kept[] = {"dd?tag=ig", "dd?tag=re", "dd?tag=st", "dd?tag=rb", "vl", "cm"};
  std::map<std::string, json> before;
  // Copies the saved values first, so the end of the test can show that the rebirth neither
  // removed nor rewrote them.
  for (const char* key : kept) before[key] = *s.store->Read(key);

  // What the rebirth confirmation has done by then: only materials are left in
  // the inventory, the first party stands with its starter item, money is 0.
  std::erase_if(s.inventory->items,
                [](const auto& item) { return dynamic_cast<Equip*>(item.get()) != nullptr; });
  // The starter item goes into the inventory behind the remaining materials, so the new equipment
  // entry should hold this one piece alone.
  s.inventory->Add(std::make_shared<Equip>(s.db->FindEquipBase(5)));
  s.party->players = {std::make_shared<Player>("シオン", 1, 1, Attribute(0, 2, 0, 1, 0), 0,
                                               std::map<Bodypart, std::shared_ptr<Equip>>{})};
  s.game->money = 0;
  s.game->stone = 1;  // not saved by the rebirth: the saved stones stay
  // Has to run after the game state was reset, since the players, equipment and money it saves are
  // taken from the scene as it stands.
  s.save->DoRebirth();

  // Progress tied to the old run: the adventure, unlocks, place points and clears are removed, not
  // written as empty.
  for (const char* key : {"dd?tag=qu", "dd?tag=pu", "dd?tag=pp", "dd?tag=cl"}) {
    EXPECT_FALSE(s.store->Exists(key)) << key;
  }
  EXPECT_EQ(*s.store->Read("dd?tag=pl"), json::parse(R"([["シオン",1,0,1,[0,2,0,1,0],[]]])"));
  EXPECT_EQ(*s.store->Read("dd?tag=in"), json::parse("[[5,false,[]]]"));
  EXPECT_EQ(*s.store->Read("dd?tag=my"), json(0));
  // The stones must still read 90 from Play, although the game now holds 1. Saving all state here
  // would fail this check.
  for (const char* key : kept) EXPECT_EQ(*s.store->Read(key), before[key]) << key;
}

TEST_F(SaveMgrTest, DeletingTheAdventureWithoutOneDoesNothing) {
  savetest::SaveScene s;
  s.game->stone = 3;
  s.save->SaveStone();
  // Callers may delete without checking first, and the other entries stay as they were.
  EXPECT_NO_THROW(s.save->DeleteQuestAdventure());
  EXPECT_FALSE(s.store->Exists("dd?tag=qu"));
  EXPECT_EQ(*s.store->Read("dd?tag=st"), json(3));
}

TEST_F(SaveMgrTest, AFullStoreRaisesToTheCallerAndKeepsTheOldEntry) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  savetest::SaveScene s(store);
  Play(s);
  s.save->SaveEquips();
  json before = *store->Read("dd?tag=in");
  // Each piece is saved as [2,false,[4]], 14 characters with its comma, so 3000 of them need about
  // 42,000. Eight pages of SQLite's default 4,096 bytes hold only 32,768.
  for (int i = 0; i < 3000; ++i) {
    s.inventory->Add(std::make_shared<Equip>(s.db->FindEquipBase(2),
                                             std::vector<const Affix*>{s.db->FindAffix(4)}));
  }
  // Set only after the first save, so there is an old entry that must survive the failed write.
  store->SetMaxPageCount(8);
  // The error reaches the caller instead of being swallowed, so it is up to the caller to tell
  // that nothing was saved.
  EXPECT_THROW(s.save->SaveEquips(), engine::SaveStoreError);
  EXPECT_EQ(*store->Read("dd?tag=in"), before);
}

TEST_F(SaveMgrTest, WithoutAStoreTheSaveIsKeptInMemory) {
  engine::Scene scene;
  SaveMgr& save = scene.CreateObject("SaveMgr").AddComponent<SaveMgr>();
  // No store was given to this manager. The adventure has no place either, and saving it must
  // still work.
  save.SaveQuestAdventure(AdventureData(nullptr, engine::DateTime(), 1, 1));
  EXPECT_TRUE(save.Exists(SaveMgr::ADVENTURE));
  EXPECT_TRUE(log_.Contains("keeping the save in memory"));
}

}  // namespace
}  // namespace tabiji
