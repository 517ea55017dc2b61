// A write that fails anywhere inside an action leaves the save and the game as
// they were before it, tells the player, and a retry finishes the action.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/GameFixture.h"
#include "support/SaveProbe.h"
#include "ui/NortifyMgr.h"

namespace tabiji {
namespace {

using test::GameFixture;

// How many statements the commits of `act` run.
template <class Act>
int StatementsOf(engine::SqliteSaveStore& store, Act act) {
  // A fault code of 0 lets the statement run, so the action goes through to its end while the hook
  // notes the highest index. Indexes start at 0, so seeing 0 to 6 gives a count of 7.
  int statements = 0;
  store.SetWriteFault([&](int i) {
    statements = std::max(statements, i + 1);
    return 0;
  });
  act();
  // The hook holds a reference to the local counter, so it has to be removed before this function
  // returns.
  store.SetWriteFault(nullptr);
  return statements;
}

// The hook outlives this call, so it copies the index and the code instead of referring to them.
// It stays installed, and goes on failing that statement, until it is replaced or cleared with
// nullptr.
void FailAt(engine::SqliteSaveStore& store, int statement, int code) {
  store.SetWriteFault([=](int i) { return i == statement ? code : 0; });
}

// Both conditions are needed: the label can still hold an earlier message while the panel is
// hidden.
bool Told(GameFixture& game) {
  return game.Find(test::CONFIRM_PANEL).ActiveSelf() &&
         game.LabelText(test::CONFIRM_TEXT).find("セーブできませんでした") != std::string::npos;
}

// The number of writes is measured once on a healthy store, then each write in turn is made to
// fail in a fresh store and a fresh game, once per error code.
TEST(SaveFailureTest, ANewGameCutAtAnyWriteLeavesNothingAndIsRetried) {
  engine::LogCapture log;
  int statements = 0;
  {
    auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
    GameFixture game(store);
    statements = StatementsOf(*store, [&] { game.RunFrames(1); });
  }
  ASSERT_EQ(statements, 7);
  for (int k = 0; k < statements; ++k) {
    for (int code : {SQLITE_IOERR, SQLITE_FULL}) {
      auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
      // The fault goes in before the fixture exists, so the very first commit of the launch
      // already meets it.
      FailAt(*store, k, code);
      GameFixture game(store);
      game.RunFrames(1);
      GameMgr& gm = *GameMgr::Instance();
      EXPECT_TRUE(store->Keys().empty()) << "write " << k;
      EXPECT_TRUE(gm.partyMgr->players.empty()) << "write " << k;
      EXPECT_TRUE(gm.inventoryMgr->items.empty()) << "write " << k;
      EXPECT_EQ(gm.stone, 0);
      EXPECT_TRUE(Told(game)) << "write " << k;

      // OK runs the retry at once, so the fault has to be gone before the tap or the same write
      // would fail again.
      store->SetWriteFault(nullptr);
      EXPECT_TRUE(game.Tap(test::CONFIRM_OK));
      EXPECT_EQ(gm.partyMgr->players.size(), 5u);
      EXPECT_EQ(gm.stone, GameMgr::NEW_GAME_STONE);
      auto saved = test::Dump(*store);
      EXPECT_EQ(saved.size(), 7u);
      auto memory = SaveMgr::Instance()->EncodeAll();
      for (const auto& [key, value] : saved) EXPECT_EQ(value, memory.at(key)) << key;
    }
  }
}

// The probe game lives in its own scope because GameMgr and SaveMgr are reached through
// Instance(): it must be gone before the game under test is built.
TEST(SaveFailureTest, ARebirthCutAtAnyWriteLeavesTheGameAsItWas) {
  engine::LogCapture log;
  int statements = 0;
  {
    auto probe = std::make_shared<engine::SqliteSaveStore>(":memory:");
    GameFixture other(probe);
    other.RunFrames(1);
    statements = StatementsOf(*probe, [] { EXPECT_TRUE(GameMgr::Instance()->Rebirth()); });
  }
  ASSERT_EQ(statements, 8);  // rebirth values, 1 delete, 3 saves, 3 deletes
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  GameFixture game(store);
  game.RunFrames(1);
  GameMgr& gm = *GameMgr::Instance();
  SaveMgr& save = *SaveMgr::Instance();
  // These values differ from those of a new game, so a rebirth that is only partly undone shows up
  // in the comparisons below.
  gm.money = 5000;
  gm.rebirthPoint = 2;
  gm.inventoryMgr->Add(std::make_shared<Equip>(DB::Instance()->FindEquipBase(3)));
  DB::Instance()->places[0].point = 40;
  save.SaveAll();
  gm.Clear(45, 1);
  save.SaveQuestAdventure(AdventureData(DB::Instance()->FindPlace(1), game.Clock().Now(), 2, 1));
  // One snapshot serves all rounds. Each failed rebirth must therefore restore everything, since
  // the next round starts from what the previous one left.
  const auto storeBefore = test::Dump(*store);
  const auto memoryBefore = save.EncodeAll();

  for (int k = 0; k < statements; ++k) {
    FailAt(*store, k, SQLITE_IOERR);
    EXPECT_FALSE(gm.Rebirth()) << "write " << k;
    EXPECT_EQ(test::Dump(*store), storeBefore) << "write " << k;
    EXPECT_EQ(save.EncodeAll(), memoryBefore) << "write " << k;
    EXPECT_TRUE(Told(game));
    // Hiding the panel makes Told in the next round depend on a new message rather than on this
    // one.
    NortifyMgr::Instance()->confirmPanel->SetActive(false);
  }

  store->SetWriteFault(nullptr);
  ASSERT_TRUE(gm.Rebirth());
  auto after = test::Dump(*store);
  auto memory = save.EncodeAll();
  // These four keys are the 1 + 3 deletes in the count of 8; the four keys compared after them are
  // the writes.
  for (const char* gone : {"dd?tag=qu", "dd?tag=pu", "dd?tag=pp", "dd?tag=cl"}) {
    EXPECT_FALSE(after.contains(gone)) << gone;
  }
  for (const char* key : {"dd?tag=pl", "dd?tag=in", "dd?tag=my", "dd?tag=rb"}) {
    EXPECT_EQ(after.at(key), memory.at(key)) << key;
  }
  EXPECT_EQ(after.at("dd?tag=rb"), nlohmann::json::parse("[7,0,0,0]"));
  EXPECT_EQ(after.at("dd?tag=my"), nlohmann::json(0));
  // A rebirth does not touch this entry, so it is compared with the snapshot and not with memory.
  EXPECT_EQ(after.at("dd?tag=ig"), storeBefore.at("dd?tag=ig"));
}

TEST(SaveFailureTest, ALoneSaveThatFailsIsToldAndRetriedWhole) {
  engine::LogCapture log;
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  GameFixture game(store);
  game.RunFrames(1);
  GameMgr& gm = *GameMgr::Instance();
  gm.money = 300;
  // The stones are changed but not saved, and SaveMoney does not cover them. Their value in the
  // store at the end shows that the retry saves more than the call that failed.
  gm.stone = 7;
  FailAt(*store, 0, SQLITE_FULL);
  // A failed save outside an action does both: it throws to its caller and puts up the panel.
  EXPECT_THROW(SaveMgr::Instance()->SaveMoney(), engine::SaveStoreError);
  EXPECT_TRUE(Told(game));
  EXPECT_TRUE(game.LabelText(test::CONFIRM_TEXT).find("空き容量") != std::string::npos);
  EXPECT_EQ(*store->Read("dd?tag=my"), nlohmann::json(0));

  store->SetWriteFault(nullptr);
  EXPECT_TRUE(game.Tap(test::CONFIRM_OK));
  // The retry saves the game as it stands, the stones changed meanwhile too.
  EXPECT_EQ(*store->Read("dd?tag=my"), nlohmann::json(300));
  EXPECT_EQ(*store->Read("dd?tag=st"), nlohmann::json(7));
}

}  // namespace
}  // namespace tabiji
