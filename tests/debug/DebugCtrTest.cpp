/*
 * Drives the debug panel by tapping its widgets in a running game fixture, then checks what each
 * command did to the game state, the save, the toasts and the log. DebugPanel brings the game up,
 * opens the panel and plugs in a RecordingQuestMap, so quest commands leave a list of calls that a
 * test can compare. Tests type into the two fields first and tap a command second. Refused input
 * must leave a log line and change nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleWatch.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/AppSettings.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "debug/DebugCtr.h"
#include "debug/PracticeBattle.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "items/Ingredient.h"
#include "items/IngredientBase.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/GameFixture.h"
#include "town/IQuestMap.h"
#include "town/Place.h"
#include "town/PlaceUnlock.h"

namespace tabiji {
namespace {

const std::string PANEL = "Canvas/DebugCtr/";

// The quest map as the commands see it: what they asked of it, in order.
struct RecordingQuestMap : IQuestMap {
  // Borrowed pointer, null until a test picks a place.
  const Place* selected = nullptr;
  std::vector<std::string> calls;
  // Doubles as the state behind HasAdventure. DestroyAdventure does not empty it, so a test that
  // wants the adventure over has to clear it.
  std::vector<AdventureData> started;
  bool HasAdventure() const override { return !started.empty(); }
  void DestroyAdventure() override { calls.push_back("destroy"); }
  void InstantiateAdventure(const AdventureData& data) override {
    started.push_back(data);
    calls.push_back("instantiate");
  }
  void FinishQuest() override { calls.push_back("finish"); }
  void SucceedAllEvents() override { calls.push_back("succeed"); }
  void BattleEnd(bool isWin) override { calls.push_back(isWin ? "won" : "lost"); }
  void ShowOpenPlaces(bool all) override { calls.push_back(all ? "all places" : "places"); }
  void ShowMoney() override { calls.push_back("money"); }
  const Place* SelectedPlace() const override { return selected; }
};

// The order of the members matters: they are built as declared, and debug is bound to a component
// found inside game.
struct DebugPanel {
  // These arguments give a scene with the panel in it; a fixture built without arguments has none.
  test::GameFixture game{nullptr, test::GameFixture::DefaultStart(), 1, true};
  RecordingQuestMap quest;
  DebugCtr& debug;

  DebugPanel() : debug(*game.Find("Canvas/DebugCtr").GetComponent<DebugCtr>()) {
    game.RunFrames(1);
    // Plugged in before any command is tapped, so their calls land in the recorder.
    debug.questMap = &quest;
    EXPECT_FALSE(game.Find("Canvas/DebugCtr").ActiveSelf()) << "shut until opened";
    // The debug button lies on the setting page of the menu, so that page is chosen first.
    game.Find("Canvas/MenuCtr/menuTgls/setting").GetComponent<engine::Toggle>()->Tap();
    game.Tap("Canvas/MenuCtr/menuPanels/setting/menu/debugBtn");
    EXPECT_TRUE(game.Find("Canvas/DebugCtr").ActiveSelf());
  }
  // Sets both fields every time, so no case inherits text from the one before; pass an empty
  // string for a field the command does not need.
  void Type(const std::string& common, const std::string& difficulty) {
    debug.commonInputField->SetText(common);
    debug.difficultInputField->SetText(difficulty);
  }
  // The command is the name of a button in the scene: "AddExp" taps
  // Canvas/DebugCtr/commands/AddExp.
  void Tap(const std::string& command) { game.Tap(PANEL + "commands/" + command); }
};

// Dereferences the singleton, so call it only while a fixture is alive.
GameMgr& Game() {
  return *GameMgr::Instance();
}

TEST(DebugCtrTest, ThePanelExistsOnlyWhenAskedFor) {
  test::GameFixture plain;
  EXPECT_EQ(plain.Scene().Find("Canvas/DebugCtr"), nullptr);
  EXPECT_EQ(plain.Scene().Find("Canvas/MenuCtr/menuPanels/setting/menu/debugBtn"), nullptr);
}

TEST(DebugCtrTest, TheKeypadTypesIntoTheChosenField) {
  DebugPanel panel;
  // No field has been chosen yet, and the digits go to the common field: 4 then 5 reads "45".
  panel.game.Tap(PANEL + "keys/key4");
  panel.game.Tap(PANEL + "keys/key5");
  panel.game.Find(PANEL + "fields/difficultInputField").GetComponent<engine::Toggle>()->Tap();
  panel.game.Tap(PANEL + "keys/key2");
  EXPECT_EQ(panel.debug.commonInputField->Text(), "45");
  EXPECT_EQ(panel.debug.difficultInputField->Text(), "2");
  panel.game.Tap(PANEL + "keys/clear");
  EXPECT_EQ(panel.debug.difficultInputField->Text(), "");
}

TEST(DebugCtrTest, AnAdventureFromFieldsThatHoldNoValidNumberIsRefusedWithALogLine) {
  DebugPanel panel;
  panel.quest.selected = &DB::Instance()->GetAllPlaces().front();
  // The highest difficulty accepted: one more is refused in the table, and this value itself goes
  // through at the end of the test.
  const int32_t difficulties = static_cast<int32_t>(panel.quest.selected->elvs.size());
  struct Case {
    std::string common, difficulty;
    const char* command;
  };
  // QuickEndQuestAdv turns the common field into timeMulti, for which 0 and 6 are both out of
  // range. "1x" shows that a leading digit is not enough, and 99999999999 does not fit in 32 bits.
  const Case refused[] = {
      {"1", "", "QuickEndQuestAdv"},  // an empty field is difficulty 0
      {"1", "0", "QuickEndQuestAdv"},
      {"1", "abc", "QuickEndQuestAdv"},
      {"1", std::to_string(difficulties + 1), "QuickEndQuestAdv"},
      {"0", "1", "QuickEndQuestAdv"},
      {"6", "1", "QuickEndQuestAdv"},
      {"1x", "1", "QuickEndQuestAdv"},
      {"9999", "", "QuickQuestAdv"},
      {"-3", "", "QuickQuestAdv"},
      {"abc", "", "QuickBattle"},
      {"99999999999", "", "QuickBattle"},
  };
  for (const Case& c : refused) {
    // A fresh capture for each row, so a refusal logged by an earlier row cannot satisfy this one.
    engine::LogCapture log;
    panel.Type(c.common, c.difficulty);
    panel.Tap(c.command);
    EXPECT_TRUE(log.Contains(std::string(c.command) + " refused"))
        << c.command << " " << c.common << "/" << c.difficulty;
  }
  // Checked after the whole table: a refusal comes before the quest map or the save is touched.
  EXPECT_TRUE(panel.quest.calls.empty());
  EXPECT_FALSE(SaveMgr::Instance()->Exists(SaveMgr::ADVENTURE));

  panel.Type("", "");  // the button's own place
  panel.Tap("QuickQuestAdv");
  ASSERT_EQ(panel.quest.started.size(), 1u);
  EXPECT_EQ(panel.quest.started.back().place->id, 1);
  EXPECT_TRUE(SaveMgr::Instance()->Exists(SaveMgr::ADVENTURE));
  {
    engine::LogCapture log;
    // started still holds the adventure from the tap above, so HasAdventure answers true and a
    // second one is turned down.
    panel.Tap("QuickBattle");
    EXPECT_TRUE(log.Contains("QuickBattle refused: an adventure is running"));
    EXPECT_EQ(panel.quest.started.size(), 1u);
  }

  panel.quest.started.clear();  // the adventure ended
  // With calls emptied too, the comparison below sees just the next command.
  panel.quest.calls.clear();
  panel.Type("2", std::to_string(difficulties));
  panel.Tap("QuickEndQuestAdv");
  // The order counts: the adventure has to exist before its events succeed, and the win comes
  // last.
  EXPECT_EQ(panel.quest.calls, (std::vector<std::string>{"instantiate", "succeed", "won"}));
  EXPECT_EQ(panel.quest.started.back().timeMulti, 2);
  EXPECT_EQ(panel.quest.started.back().difficulty, difficulties);
}

TEST(DebugCtrTest, ExperienceAndMoneyTakeTheButtonsAmountWhenTheFieldShowsOne) {
  DebugPanel panel;
  auto& players = Game().partyMgr->players;
  struct Case {
    std::string typed;
    int32_t exp;  // gained by each player; -1 refused
  };
  // A typed 1 stands for the button's own amount, here 1000, while 250 is taken as it is. Zero is
  // valid and adds nothing, which differs from a refusal.
  const Case cases[] = {{"1", 1000}, {"0", 0}, {"250", 250}, {"abc", -1}, {"-5", -1}};
  for (const Case& c : cases) {
    // Read again for each case because the gains add up: after 1, 0 and 250 the total stands 1250
    // above the start.
    const int32_t before = players.front()->totalExp;
    engine::LogCapture log;
    panel.Type(c.typed, "");
    panel.Tap("AddExp");
    if (c.exp < 0) {
      EXPECT_TRUE(log.Contains("AddExp refused")) << c.typed;
      EXPECT_FALSE(log.Contains("Add Exp:")) << c.typed;
      EXPECT_EQ(players.front()->totalExp, before) << c.typed;
    } else {
      EXPECT_TRUE(log.Contains("Add Exp:" + std::to_string(c.exp))) << c.typed;
      EXPECT_EQ(players.front()->totalExp, before + c.exp) << c.typed;
    }
  }
  // The same rule for money: 1 becomes the button's 10000, which must reach the game, the save and
  // the quest map's display.
  panel.Type("1", "");
  panel.Tap("AddMoney");
  EXPECT_EQ(Game().money, 10000);
  EXPECT_EQ(*SaveMgr::Instance()->LoadMoney(), 10000);
  EXPECT_EQ(panel.quest.calls.back(), "money");
}

TEST(DebugCtrTest, TheMaterialGrantStaysWithinTheStackCap) {
  DebugPanel panel;
  InventoryMgr& inventory = *Game().inventoryMgr;
  const IngredientBase* first = DB::Instance()->FindIngredientBaseById(1);
  ASSERT_NE(first, nullptr);
  inventory.items.clear();
  // One stack is already held at 990, so the grant has to fill it exactly to the cap and not past
  // it.
  inventory.Add(std::make_shared<Ingredient>(first, 990));
  panel.Tap("AddAllIngs");
  size_t stacks = 0;
  for (const auto& item : inventory.items) {
    auto* stack = dynamic_cast<Ingredient*>(item.get());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->num, InventoryMgr::MAX_INGREDIENT_NUM) << stack->Name();
    ++stacks;
  }
  // More than the one stack put in above, so the grant also brought ingredients that were not
  // held.
  EXPECT_GT(stacks, 1u);
  EXPECT_EQ(SaveMgr::Instance()->LoadIngredient()->size(), stacks);

  panel.Tap("RemoveAllIngs");
  EXPECT_TRUE(inventory.items.empty());
}

TEST(DebugCtrTest, TheRosterAndPlaceCommandsActOnEveryoneAndRefuseWhatCannotBe) {
  DebugPanel panel;
  auto& players = Game().partyMgr->players;
  const size_t jobs = DB::Instance()->FindAllJob().size();

  // The refused amount leaves the five starting players alone; the accepted one adds one player
  // per job.
  panel.Type("10001", "");  // above any attribute
  panel.Tap("HireAll");
  EXPECT_EQ(players.size(), 5u);
  panel.Type("", "");  // the button's own 10
  panel.Tap("HireAll");
  ASSERT_EQ(players.size(), 5u + jobs);
  EXPECT_EQ(players.back()->baseAttribute.GetList(), (std::vector<int32_t>{10, 10, 10, 10, 10}));
  // Position 0 means no party slot, which is what RemoveNotPartyPlayers goes by.
  EXPECT_EQ(players.back()->position, 0);
  panel.Tap("RemoveNotPartyPlayers");
  EXPECT_EQ(players.size(), 5u) << "the hired stood in no party slot";

  // Copied before the tap, since the command changes the place in the DB itself.
  const int32_t points = DB::Instance()->places.back().point;
  panel.Tap("AddPoint");
  EXPECT_EQ(DB::Instance()->places.back().point, points + 100);
  EXPECT_EQ(SaveMgr::Instance()->LoadPlacePoint()->at(DB::Instance()->places.back().id),
            points + 100);
  panel.Tap("InvestAll");
  for (const PlaceUnlock& unlock : DB::Instance()->placeUnlocks) EXPECT_TRUE(unlock.unlocked);
  EXPECT_EQ(panel.quest.calls.back(), "places");

  const int32_t equipment = Game().inventoryMgr->EquipNum();
  // One is a number out of range and the other no number at all; both must leave the equipment
  // count as it was.
  for (const char* typed : {"999", "x1"}) {
    engine::LogCapture log;
    panel.Type(typed, "");
    panel.Tap("AddRareEquipByRank");
    EXPECT_TRUE(log.Contains("AddRareEquipByRank refused")) << typed;
  }
  EXPECT_EQ(Game().inventoryMgr->EquipNum(), equipment);
  panel.Type("", "");
  panel.Tap("AddRareEquipByRank");
  EXPECT_EQ(Game().inventoryMgr->EquipNum(), equipment + 1);
  EXPECT_NE(panel.game.Toasts().front().find(" R:"), std::string::npos);
  EXPECT_EQ(static_cast<int32_t>(SaveMgr::Instance()->LoadEquips()->size()), equipment + 1);
}

TEST(DebugCtrTest, TheReviewRequestOpensTheStorePageOnOk) {
  DebugPanel panel;
  panel.Tap("Rate");
  // The command only asks; the page opens once the confirm card is accepted.
  panel.game.Tap("Canvas/NortifyMgr/confirmPanel/card/ok");
  EXPECT_EQ(panel.game.Platform().OpenedURLs(),
            std::vector<std::string>{AppSettings::Current().storePageUrl});
}

TEST(DebugCtrTest, AllKillEndsTheWaveAsWon) {
  DebugPanel panel;
  auto* practice = panel.game.Scene().FindFirstActive<PracticeBattle>();
  ASSERT_TRUE(practice->BeginAtPlace(DB::Instance()->places.front().id));
  BattleWatch& watch = *panel.debug.watch;
  // Enemies need not be there on the frame the battle begins, so up to 90 frames are run, stopping
  // at the first that has some.
  for (int i = 0; i < 90 && watch.enemies.empty(); ++i) panel.game.RunFrames(1);
  ASSERT_FALSE(watch.enemies.empty());
  // Rules out a wave that was dead before the command, which would make the last check pass for
  // nothing.
  EXPECT_FALSE(watch.IsAllEnemyDead());
  panel.Tap("AllKill");
  EXPECT_TRUE(watch.IsAllEnemyDead());
}

}  // namespace
}  // namespace tabiji
