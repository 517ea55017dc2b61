// Launching the game: a first launch builds a new game; a later launch on the
// same save resumes exactly the game that was saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/save/SaveFiles.h"
#include "engine/save/SqliteSaveStore.h"
#include "items/Affix.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/Ingredient.h"
#include "items/IngredientBase.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/GameFixture.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

using test::GameFixture;

// Records the order of writes and deletes on the way to a real store.
class RecordingStore : public engine::SaveStore {
 public:
  // Holds plain keys for writes and "delete " plus the key for deletes, in call order, so one
  // comparison checks both the order and the absence of extra calls.
  std::vector<std::string> writes;
  bool Exists(std::string_view key) override { return inner_.Exists(key); }
  std::optional<nlohmann::json> Read(std::string_view key) override { return inner_.Read(key); }
  void Write(std::string_view key, const nlohmann::json& value) override {
    // The key is noted before the real store runs, so a write that throws is still in the list.
    writes.emplace_back(key);
    inner_.Write(key, value);
  }
  void Delete(std::string_view key) override {
    writes.push_back("delete " + std::string(key));
    inner_.Delete(key);
  }
  // Transaction calls are passed on without being recorded. The list therefore shows no commit
  // boundaries, and a rollback does not take entries out of it.
  void BeginTransaction() override { inner_.BeginTransaction(); }
  void CommitTransaction() override { inner_.CommitTransaction(); }
  void RollbackTransaction() override { inner_.RollbackTransaction(); }
  std::optional<std::string> BackupCopy() override { return inner_.BackupCopy(); }

 private:
  engine::SqliteSaveStore inner_{":memory:"};
};

// Needs a live GameFixture, since the instance belongs to the game that is running. Fetch it again
// after a relaunch instead of keeping the reference.
GameMgr& Game() {
  return *GameMgr::Instance();
}

// Covers the whole result of a first launch: the party, the ten starting items, the counters, the
// exact sequence of writes, and the music and adverts.
TEST(StartUpScenarioTest, FirstLaunchBuildsANewGame) {
  auto store = std::make_shared<RecordingStore>();
  GameFixture game(store);
  game.RunFrames(1);

  const auto& players = Game().partyMgr->players;
  struct Expected {
    const char* name;
    int32_t job;
    std::vector<int32_t> attributes;
  };
  const Expected expected[] = {{"セリス", 1, {1, 1, 2, 0, 1}},
                               {"アルス", 2, {2, 0, 1, 2, 1}},
                               {"ヒート", 3, {2, 2, 0, 2, 2}},
                               {"ターラ", 4, {1, 1, 2, 1, 1}},
                               {"シオン", 5, {0, 2, 0, 1, 0}}};
  ASSERT_EQ(players.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(players[i]->name, expected[i].name);
    EXPECT_EQ(players[i]->job->id, expected[i].job);
    EXPECT_EQ(players[i]->baseAttribute.GetList(), expected[i].attributes);
    // Positions count from 1, so the player at index 0 stands at position 1.
    EXPECT_EQ(players[i]->position, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(players[i]->totalExp, 0);
    EXPECT_TRUE(players[i]->equipDict.empty());
  }

  const auto& items = Game().inventoryMgr->items;
  ASSERT_EQ(items.size(), 10u);
  // The starting inventory has a fixed layout: equipment at indexes 0 to 4 and material stacks at
  // 5 to 9. Both loops rely on it.
  const int32_t templates[] = {1, 5, 7, 9, 11};
  for (size_t i = 0; i < 5; ++i) {
    auto equip = std::dynamic_pointer_cast<Equip>(items[i]);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->equipBase->id, templates[i]);
    EXPECT_TRUE(equip->affixes.empty());
  }
  const std::pair<Ingredient::Kind, int32_t> materials[] = {{Ingredient::Kind::Weapon, 10},
                                                            {Ingredient::Kind::LightArmor, 10},
                                                            {Ingredient::Kind::General1, 20},
                                                            {Ingredient::Kind::General2, 20},
                                                            {Ingredient::Kind::General3, 20}};
  for (size_t i = 0; i < 5; ++i) {
    // The cast gives null for an item of another kind, which the assertion below catches before
    // the stack is read.
    auto stack = std::dynamic_pointer_cast<Ingredient>(items[5 + i]);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->ingredientBase->rank, 1);
    EXPECT_EQ(stack->ingredientBase->kind, materials[i].first);
    EXPECT_EQ(stack->num, materials[i].second);
  }

  EXPECT_EQ(Game().stone, 100);
  EXPECT_EQ(Game().money, 0);
  EXPECT_EQ(Game().cmLastWatchTime, engine::DateTime::MinValue());
  EXPECT_FALSE(Game().resumedAdventure.has_value());
  // The complete list is compared, so one more write, a delete or another order fails the test. A
  // change to what a new game saves has to be made here too.
  EXPECT_EQ(store->writes,
            (std::vector<std::string>{"dd?tag=in", "dd?tag=ig", "dd?tag=pl", "dd?tag=my",
                                      "dd?tag=st", "dd?tag=pp", "dd?tag=pu"}));

  // The town music plays, and the adverts are set up.
  auto music = game.Audio().Players().at(SoundMgr::BGM_SOURCE);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->CurrentClip(), "bgm_town");
  EXPECT_TRUE(game.Ads().IsBannerLoaded());
  EXPECT_TRUE(game.Ads().IsRewardedVideoLoaded());
  EXPECT_EQ(game.Scene().GetTime().targetFrameRate, 30);
}

// A game in progress, saved as the screens would save it.
void PlayAWhile(GameFixture& game) {
  GameMgr& gm = Game();
  DB& db = *DB::Instance();
  auto& players = gm.partyMgr->players;
  auto& items = gm.inventoryMgr->items;
  // Two equal swords in the inventory; the second player wears the second one.
  auto sword = std::make_shared<Equip>(db.FindEquipBase(1),
                                       std::vector<const Affix*>{db.FindAffix(3), db.FindAffix(3)});
  // The clone is a separate object with equal content. On loading, the worn sword has to be
  // matched to one of two equal entries, which is the hard case for matching by content.
  auto twin = sword->Clone();
  gm.inventoryMgr->Add(sword);
  gm.inventoryMgr->Add(twin);
  players[1]->Attach(twin, Bodypart::right, *gm.partyMgr);
  // This is the starting weapon, built on template 1 like the two swords but without affixes, so
  // matching by template alone could pick the wrong item.
  players[0]->Attach(std::dynamic_pointer_cast<Equip>(items[0]), Bodypart::right, *gm.partyMgr);
  players[0]->AddExp(123);
  players[4]->SetPosition(0);
  // The swords were appended at indexes 10 and 11, so index 5 is still the first stack. After a
  // load the equipment comes first and the same stack is found at index 7.
  auto stack = std::dynamic_pointer_cast<Ingredient>(items[5]);
  stack->num = 77;
  gm.money = 4321;
  gm.stone = 55;
  gm.rebirthPoint = 3;
  gm.expLv = 1;
  gm.moneyLv = 2;
  gm.advTimeLv = 1;
  db.places[0].point = 12;
  db.placeUnlocks[0].unlocked = true;
  db.recipes[0].generateNum = 21;
  gm.cmLastWatchTime = game.Clock().Now().AddMinutes(-30);
  SoundMgr::Instance()->SetBGMVolume(0.25f);
  SoundMgr::Instance()->SetSEVolume(0.75f);

  SaveMgr::Instance()->SaveAll();
  gm.Clear(1, 2);  // saves the clears
}

TEST(StartUpScenarioTest, ALaterLaunchResumesTheSavedGame) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  // Kept outside the block because the first game, and the time it holds, is gone by the time of
  // the comparison.
  engine::DateTime watched;
  {
    // The first game must end before the second is built, as both are reached through the same
    // Instance() calls. Only the store carries over, and being in memory it lasts as long as this
    // shared pointer.
    GameFixture game(store);
    game.RunFrames(1);
    PlayAWhile(game);
    watched = Game().cmLastWatchTime;
  }
  GameFixture game(store);
  game.RunFrames(1);
  GameMgr& gm = Game();
  DB& db = *DB::Instance();

  const auto& players = gm.partyMgr->players;
  ASSERT_EQ(players.size(), 5u);
  EXPECT_EQ(players[0]->name, "セリス");
  EXPECT_EQ(players[0]->totalExp, 123);
  EXPECT_EQ(players[4]->position, 0);
  EXPECT_EQ(players[2]->baseAttribute.GetList(), (std::vector<int32_t>{2, 2, 0, 2, 2}));

  // Worn items are the inventory's own objects again, matched by content.
  const auto& items = gm.inventoryMgr->items;
  ASSERT_EQ(items.size(), 12u);  // 7 pieces of equipment, then the 5 stacks
  auto worn0 = players[0]->FindEquipped(Bodypart::right);
  auto worn1 = players[1]->FindEquipped(Bodypart::right);
  ASSERT_NE(worn0, nullptr);
  ASSERT_NE(worn1, nullptr);
  // Compares pointers, not content: the player must hold the inventory's own object and not an
  // equal copy.
  EXPECT_EQ(worn0, items[0]);
  EXPECT_EQ(worn0->equipBase->id, 1);
  EXPECT_TRUE(worn0->affixes.empty());
  EXPECT_EQ(worn1->affixes.size(), 2u);
  EXPECT_NE(worn0, worn1);
  // The two swords are equal, so the save cannot say which one was worn. The test asks only that
  // the worn one is in the inventory and has both affixes.
  EXPECT_TRUE(std::find(items.begin(), items.end(), worn1) != items.end());
  // Seven pieces of equipment less the two worn ones leave 5.
  EXPECT_EQ(gm.inventoryMgr->SearchNotEquipped().size(), 5u);

  EXPECT_EQ(std::dynamic_pointer_cast<Ingredient>(items[7])->num, 77);
  EXPECT_EQ(gm.money, 4321);
  EXPECT_EQ(gm.stone, 55);
  EXPECT_EQ(gm.rebirthPoint, 3);
  EXPECT_EQ(gm.expLv, 1);
  EXPECT_EQ(gm.moneyLv, 2);
  EXPECT_EQ(gm.advTimeLv, 1);
  EXPECT_EQ(db.places[0].point, 12);
  EXPECT_TRUE(db.placeUnlocks[0].unlocked);
  EXPECT_FALSE(db.placeUnlocks[1].unlocked);
  EXPECT_EQ(db.recipes[0].generateNum, 21);
  ASSERT_EQ(gm.cleardDataList.size(), 1u);
  // Clear(1, 2) ran after SaveAll, so place 1 with difficulty 2 is here only because Clear does
  // its own saving.
  EXPECT_EQ(gm.cleardDataList[0].placeId, 1);
  EXPECT_EQ(gm.cleardDataList[0].difficultyIdSet, (std::set<int32_t>{2}));
  EXPECT_EQ(gm.cmLastWatchTime, watched);
  EXPECT_FLOAT_EQ(SoundMgr::Instance()->BGMVolume(), 0.25f);
  EXPECT_FLOAT_EQ(SoundMgr::Instance()->SEVolume(), 0.75f);
}

// The first launch runs one frame and stores no advert time. The next launch then sets it to two
// hours before the clock, whereas a new game starts with MinValue.
TEST(StartUpScenarioTest, ASaveWithoutAdvertTimeOffersTheVideoAtOnce) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  { GameFixture(store).RunFrames(1); }
  GameFixture game(store);
  game.RunFrames(1);
  EXPECT_EQ(Game().cmLastWatchTime, game.Clock().Now().AddHours(-2));
}

// Makes a folder of its own for each test and removes it with its contents at the end. Declare it
// before the stores and games that use it, so that they are destroyed first.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the X characters in place, so the pattern must be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/tabiji-startup-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A first launch on the save at `path`, whose player then has `money`.
void SaveANewGameWithMoney(const std::string& path, int32_t money) {
  // The fixture ends with this function, so the game is over before a test opens the same path
  // again.
  GameFixture game(std::make_shared<engine::SqliteSaveStore>(path));
  game.RunFrames(1);
  Game().money = money;
  SaveMgr::Instance()->SaveMoney();
}

// Two entries are damaged between launches. The next launch must log both, keep a copy of the save
// as it was, and still load the rest.
TEST(StartUpScenarioTest, ADamagedEntryIsCopiedAsideAndTreatedAsAbsent) {
  TempFolder folder;
  std::string path = (folder.Path() / "save.db").string();
  SaveANewGameWithMoney(path, 999);
  {
    engine::SqliteSaveStore raw(path);
    // Both values are valid JSON of the wrong shape: a string where a list belongs, and below it a
    // list where a number belongs. The store reads them without trouble, so it is the decoding
    // that has to reject them.
    raw.Write("dd?tag=in", "not a list of equipment");
    raw.Write("dd?tag=st", nlohmann::json::array({1, 2}));
  }
  // The capture starts before the launch, because the messages are logged while the save loads.
  engine::LogCapture log;
  auto store = std::make_shared<engine::SqliteSaveStore>(path);
  GameFixture game(store);
  game.RunFrames(1);

  // The rest of the game is there; the damaged entries read as absent.
  EXPECT_EQ(Game().money, 999);
  EXPECT_EQ(Game().partyMgr->players.size(), 5u);
  // The equipment list reads as absent, and the starting equipment is not handed out again. The
  // five items left are the material stacks, which have an entry of their own.
  EXPECT_EQ(Game().inventoryMgr->EquipNum(), 0);
  EXPECT_EQ(Game().inventoryMgr->items.size(), 5u);
  EXPECT_TRUE(log.Contains("dd?tag=in"));
  EXPECT_TRUE(log.Contains("dd?tag=st"));
  // The copy beside the store still holds what was there before anything was written.
  ASSERT_TRUE(SaveMgr::Instance()->BackupPath().has_value());
  engine::SqliteSaveStore copy(*SaveMgr::Instance()->BackupPath());
  // The damaged value is copied as it was, neither repaired nor left out, next to the entries that
  // are still good.
  EXPECT_EQ(copy.Read("dd?tag=in"), nlohmann::json("not a list of equipment"));
  EXPECT_EQ(copy.Read("dd?tag=my"), nlohmann::json(999));
}

// The good copy of a saved game that loaded whole waits until the start screen
// is up: its file is written and synced while the player looks, not before.
TEST(StartUpScenarioTest, ASavedGameKeepsItsGoodCopyAMomentAfterTheStart) {
  TempFolder folder;
  std::string path = (folder.Path() / "save.db").string();
  // This launch runs a single frame, too short for a good copy of its own, so a backup found later
  // comes from the second launch.
  SaveANewGameWithMoney(path, 777);
  GameFixture game(std::make_shared<engine::SqliteSaveStore>(path));
  game.RunFrames(1);
  EXPECT_FALSE(engine::SaveFiles::NewestBackup(path).has_value()) << "kept before the first frame";
  // The copy is made by the running game, so time has to pass in the fixture before it can be
  // looked for.
  game.RunSeconds(GameMgr::GOOD_COPY_DELAY);
  auto copy = engine::SaveFiles::NewestBackup(path);
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(engine::SqliteSaveStore(*copy).Read("dd?tag=my"), nlohmann::json(777));
}

TEST(StartUpScenarioTest, ADamagedRosterBringsTheFirstPartyAndKeepsTheRest) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  {
    GameFixture game(store);
    game.RunFrames(1);
    Game().money = 50;
    SaveMgr::Instance()->SaveMoney();
  }
  // Written straight to the store between two games: an object stands where the list of players
  // belongs.
  store->Write("dd?tag=pl", nlohmann::json::object({{"broken", true}}));
  GameFixture game(store);
  game.RunFrames(1);
  EXPECT_EQ(Game().partyMgr->players.size(), 5u);
  EXPECT_EQ(Game().partyMgr->players[0]->name, "セリス");
  EXPECT_EQ(Game().money, 50);
  // Five pieces, not ten: only the party is built anew, and the saved inventory does not get the
  // starting equipment a second time.
  EXPECT_EQ(Game().inventoryMgr->EquipNum(), 5);
}

}  // namespace
}  // namespace tabiji
