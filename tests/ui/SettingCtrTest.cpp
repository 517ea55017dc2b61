/*
 * Plays the settings tab of a whole game through its buttons, sliders and dialogs, then checks
 * game state, toasts and what was saved. SettingScreen opens the tab and offers short helpers;
 * most actions go from a button to the confirm dialog and take effect on its ok. A restart is
 * acted out by destroying one SettingScreen and building another over the same save store, so
 * whatever survives must have come from the store. The game, database and managers are reached
 * through their Instance functions and so belong to the screen alive at that moment.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/AppSettings.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/GameFixture.h"
#include "town/IQuestMap.h"
#include "town/Place.h"
#include "town/PlaceUnlock.h"
#include "ui/NortifyMgr.h"
#include "ui/SettingCtr.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

const std::string SCREEN = "Canvas/MenuCtr/menuPanels/setting/";
const std::string MENU = SCREEN + "menu/";
const std::string PANEL = SCREEN + "rebirthPanel/";
// The dialog hangs under NortifyMgr and not under the settings screen, so its paths do not start
// with SCREEN.
const std::string DIALOG = "Canvas/NortifyMgr/confirmPanel/card/";

GameMgr& Game() {
  // Looked up on each call, because a test that restarts builds a second game and must not go on
  // using a reference from the first.
  return *GameMgr::Instance();
}

// A quest map holding one running adventure, as the quest screen would.
struct FakeQuestMap : IQuestMap {
  // DestroyAdventure clears this flag, which is how a test sees that the screen removed the
  // adventure.
  bool running = true;
  bool HasAdventure() const override { return running; }
  void DestroyAdventure() override { running = false; }
  void InstantiateAdventure(const AdventureData&) override { running = true; }
  void FinishQuest() override {}
  void SucceedAllEvents() override {}
  void BattleEnd(bool) override {}
  void ShowOpenPlaces(bool) override {}
  void ShowMoney() override {}
  const Place* SelectedPlace() const override { return nullptr; }
};

// The game with the settings tab open.
struct SettingScreen {
  test::GameFixture game;

  // The store is shared and can outlive the screen; passing the same one to a second SettingScreen
  // is what makes a restart.
  explicit SettingScreen(std::shared_ptr<engine::SaveStore> store = nullptr)
      : game(std::move(store)) {
    game.RunFrames(1);
    OpenTab();
  }
  void OpenTab() {
    // Tapping a tab that is already on changes nothing, so another tab is tapped first; that way
    // setting really switches on, even when it was open before.
    game.Find("Canvas/MenuCtr/menuTgls/quest").GetComponent<engine::Toggle>()->Tap();
    game.Find("Canvas/MenuCtr/menuTgls/setting").GetComponent<engine::Toggle>()->Tap();
    game.RunFrames(1);
  }
  SettingCtr& Screen() { return *SettingCtr::Instance(); }
  engine::Slider& Slider(const char* name) {
    return *game.Find(SCREEN + name).GetComponent<engine::Slider>();
  }
  bool PanelShown() { return game.Find(SCREEN + "rebirthPanel").ActiveInHierarchy(); }
  std::string Caption() { return game.LabelText(MENU + "rebirthMenuBtn/text"); }
  std::string Question() { return game.LabelText(DIALOG + "desc"); }
  void Ok() { game.Tap(DIALOG + "ok"); }
  void Choose(const char* bonus) {
    game.Find(PANEL + "rebirthTgls/" + bonus).GetComponent<engine::Toggle>()->Tap();
  }
  std::string Level(const char* bonus) {
    return game.LabelText(PANEL + "rebirthTgls/" + bonus + "/lvTxt");
  }
  // Buys one level of `bonus` through its confirmation.
  void LevelUp(const char* bonus) {
    // The bonus has to be chosen first, because lvUpBtn is one button for all the bonuses and acts
    // on the chosen toggle.
    Choose(bonus);
    game.Tap(PANEL + "lvUpBtn");
    Ok();
  }
};

int32_t MaterialCount(int32_t id) {
  for (const auto& item : Game().inventoryMgr->items) {
    // The list mixes equipment and materials; the cast gives null for anything that is not an
    // Ingredient.
    auto* stack = dynamic_cast<Ingredient*>(item.get());
    if (stack != nullptr && stack->ingredientBase->id == id) return stack->num;
  }
  // Tells a missing stack apart from one that holds zero.
  return -1;
}

TEST(SettingCtrTest, RebirthKeepsMaterialsCraftCountsAndStonesAndResetsTheRestAfterARestart) {
  // An in-memory SQLite database lasts as long as its connection, so this pointer, declared
  // outside the inner block, keeps the save alive between the two games.
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  int32_t materials = 0;
  {
    SettingScreen screen(store);
    GameMgr& game = Game();
    DB& db = *DB::Instance();
    EXPECT_EQ(screen.Caption(), "？？？");
    screen.game.Tap(MENU + "rebirthMenuBtn");
    // Before place 45 is cleared the button answers with a toast and the panel stays shut.
    EXPECT_FALSE(screen.PanelShown());
    EXPECT_EQ(screen.game.Toasts().front(), "嘆きの間のクリアが必要");

    // A game played for a while: place 45 cleared, a favourite and a worn piece,
    // money, stones, crafts, place progress and a running adventure.
    game.Clear(45, 3);
    game.money = 5000;
    game.stone = 321;
    auto favourite = std::make_shared<Equip>(db.FindEquipBase(5));
    favourite->favorite = true;
    game.inventoryMgr->Add(favourite);
    // The worn piece is one already in the inventory, so both places share the same object.
    game.partyMgr->players[0]->equipDict[Bodypart::right] =
        std::dynamic_pointer_cast<Equip>(game.inventoryMgr->items.front());
    db.recipes.front().generateNum = 7;
    db.places.front().point = 40;
    db.placeUnlocks.front().unlocked = true;
    // Held by pointer so that reset can end the save action before the screen is used, instead of
    // at the end of the block.
    auto action = std::make_unique<SaveMgr::Action>(SaveMgr::Instance()->BeginAction());
    SaveMgr::Instance()->SaveAll();
    SaveMgr::Instance()->SaveQuestAdventure(
        AdventureData(&db.places.front(), test::GameFixture::DefaultStart(), 1, 1));
    action.reset();
    materials = MaterialCount(1);
    // Without this a count of -1 on both sides of the restart would pass as materials kept.
    ASSERT_GT(materials, 0);
    FakeQuestMap quest;
    screen.Screen().questMap = &quest;

    // The caption is read again after the tab reopens. The button itself needs no reopening: other
    // tests tap it straight after Clear.
    screen.OpenTab();
    EXPECT_EQ(screen.Caption(), "転生");
    screen.game.Tap(MENU + "rebirthMenuBtn");
    ASSERT_TRUE(screen.PanelShown());
    EXPECT_EQ(screen.game.LabelText(PANEL + "rebirthPointTxt"), "0");
    screen.game.Tap(PANEL + "rebirthBtn");
    EXPECT_EQ(screen.Question(),
              "転生しますか？\n引き継ぎ可能:素材、製造回数、スキップ石\n入手転生ポイント5\n*"
              "ゲームの再起動が必要です");
    screen.Ok();

    EXPECT_FALSE(quest.running) << "the running adventure is removed";
    // The saved adventure must go along with the running one, or the restart would resume it.
    EXPECT_FALSE(store->Exists(SaveMgr::ADVENTURE));
    EXPECT_EQ(game.money, 0);
    EXPECT_EQ(game.rebirthPoint, 5);
    EXPECT_EQ(screen.game.LabelText(PANEL + "rebirthPointTxt"), "5");
    EXPECT_EQ(game.inventoryMgr->EquipNum(), 5) << "only the first party's pieces";
    // The clear has been paid for, so a second tap brings a toast asking for a restart and adds no
    // points.
    screen.game.Tap(PANEL + "rebirthBtn");
    EXPECT_EQ(screen.game.Toasts().front(), "ゲームを再起動してください");
    EXPECT_EQ(game.rebirthPoint, 5) << "the same clear pays once";
    for (const auto& item : game.inventoryMgr->items) EXPECT_FALSE(item->favorite);
    // The fake is declared after the screen and so is destroyed before it; clearing the pointer
    // keeps the screen from holding a dead object.
    screen.Screen().questMap = nullptr;
  }

  // The values below come from the store, as the first game is gone. They show that the rebirth
  // was saved and not just applied in memory.
  SettingScreen screen(store);
  GameMgr& game = Game();
  DB& db = *DB::Instance();
  EXPECT_EQ(MaterialCount(1), materials);
  EXPECT_EQ(db.recipes.front().generateNum, 7);
  EXPECT_EQ(game.stone, 321);
  EXPECT_EQ(game.rebirthPoint, 5);
  EXPECT_EQ(game.money, 0);
  EXPECT_EQ(game.inventoryMgr->EquipNum(), 5);
  // An assertion that stops the test, since the next lines index players[0].
  ASSERT_EQ(game.partyMgr->players.size(), 5u);
  EXPECT_EQ(game.partyMgr->players[0]->name, "セリス");
  EXPECT_EQ(game.partyMgr->players[0]->totalExp, 0);
  EXPECT_TRUE(game.cleardDataList.empty());
  EXPECT_EQ(db.places.front().point, 0);
  EXPECT_FALSE(db.placeUnlocks.front().unlocked);
  EXPECT_FALSE(game.resumedAdventure.has_value());
  EXPECT_EQ(screen.Caption(), "？？？") << "place 45 is to be cleared again";
}

TEST(SettingCtrTest, BonusLevelsCostFivePointsMoreEachAndSurviveARestart) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  {
    SettingScreen screen(store);
    Game().Clear(45, 1);
    // The next level costs 5 times its number: money takes 5 and then 10, which leaves 5, and exp
    // takes those last 5.
    Game().rebirthPoint = 20;
    screen.game.Tap(MENU + "rebirthMenuBtn");

    screen.Choose("money");
    screen.game.Tap(PANEL + "lvUpBtn");
    EXPECT_EQ(screen.Question(), "お金の心得: Lv1\n必要転生ポイント:5");
    screen.game.Tap(DIALOG + "cancel");
    // Opening the question must not charge anything; points go when ok is tapped.
    EXPECT_EQ(Game().rebirthPoint, 20) << "a cancel changes nothing";

    screen.LevelUp("money");  // 5
    screen.LevelUp("money");  // 10
    EXPECT_EQ(Game().moneyLv, 2);
    EXPECT_EQ(screen.Level("money"), "2");
    EXPECT_EQ(screen.game.LabelText(PANEL + "rebirthPointTxt"), "5");

    screen.LevelUp("exp");  // 5, the last point
    EXPECT_EQ(Game().rebirthPoint, 0);
    // Level 1 costs 5 and there are 0 points left, so the level stays at 0.
    screen.LevelUp("advTime");
    EXPECT_EQ(screen.game.Toasts().front(), "転生ポイントが足りません");
    EXPECT_EQ(Game().advTimeLv, 0);
  }
  SettingScreen screen(store);
  EXPECT_EQ(Game().moneyLv, 2);
  EXPECT_EQ(Game().expLv, 1);
  EXPECT_EQ(Game().advTimeLv, 0);
  EXPECT_EQ(Game().rebirthPoint, 0);
}

TEST(SettingCtrTest, ABonusAtItsLastLevelIsRefusedWithoutChange) {
  SettingScreen screen;
  Game().Clear(45, 1);
  Game().rebirthPoint = std::numeric_limits<int32_t>::max();
  // This gives 429496728. The next level would cost 5 * 429496729 = 2147483645, which the points
  // cover, so the refusal comes from the level limit and not from a lack of points. One level
  // further the price would no longer fit an int32_t.
  Game().expLv = std::numeric_limits<int32_t>::max() / 5 - 1;
  const int32_t level = Game().expLv;
  screen.game.Tap(MENU + "rebirthMenuBtn");
  screen.Choose("exp");
  screen.game.Tap(PANEL + "lvUpBtn");
  // The refusal comes before any question is asked, so there is no ok to tap.
  EXPECT_FALSE(screen.game.Find("Canvas/NortifyMgr/confirmPanel").ActiveSelf());
  EXPECT_EQ(screen.game.Toasts().front(), "これ以上レベルを上げられません");
  EXPECT_EQ(Game().expLv, level);
  EXPECT_EQ(Game().rebirthPoint, std::numeric_limits<int32_t>::max());
}

TEST(SettingCtrTest, AVolumeLetGoAtZeroMutesAndStaysMutedAfterARestart) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  {
    SettingScreen screen(store);
    EXPECT_FLOAT_EQ(screen.Slider("bgm").Value(), 1.0f);
    screen.Slider("bgm").Drag(0.0f);
    EXPECT_FLOAT_EQ(SoundMgr::Instance()->BGMVolume(), 1.0f) << "dragging alone changes nothing";
    // Nothing is written during a drag either; letting go of the slider is what applies and saves
    // the volume.
    EXPECT_FALSE(store->Exists(SaveMgr::VOLUME));
    screen.Slider("bgm").Release();
    screen.Slider("se").Drag(0.4f);
    screen.Slider("se").Release();
    EXPECT_FLOAT_EQ(SoundMgr::Instance()->BGMVolume(), 0.0f);
  }
  SettingScreen screen(store);
  // A saved zero has to be told apart from no saved volume, which would start at 1 as in the first
  // game.
  EXPECT_FLOAT_EQ(SoundMgr::Instance()->BGMVolume(), 0.0f);
  EXPECT_FLOAT_EQ(SoundMgr::Instance()->SEVolume(), 0.4f);
  EXPECT_FLOAT_EQ(screen.Slider("bgm").Value(), 0.0f);
  EXPECT_FLOAT_EQ(screen.Slider("se").Value(), 0.4f);
  EXPECT_EQ(screen.game.LabelText(SCREEN + "versionTxt"), "v0.05");
}

TEST(SettingCtrTest, BulkDiscardKeepsFavouritesWornPiecesAndMaterialsAndPaysNothing) {
  SettingScreen screen;
  GameMgr& game = Game();
  DB& db = *DB::Instance();
  // The cast yields null if the first item is not equipment; the count of 2 below relies on a real
  // worn piece.
  game.partyMgr->players[0]->equipDict[Bodypart::right] =
      std::dynamic_pointer_cast<Equip>(game.inventoryMgr->items.front());
  auto favourite = std::make_shared<Equip>(db.FindEquipBase(5));
  favourite->favorite = true;
  game.inventoryMgr->Add(favourite);
  const int32_t money = game.money;
  // EquipNum counts equipment alone, so the difference is the number of material entries.
  const size_t materials = game.inventoryMgr->items.size() - game.inventoryMgr->EquipNum();

  screen.game.Tap(MENU + "allRemoveBtn");
  EXPECT_EQ(screen.Question(),
            "所持装備品をまとめて破棄しますか?\n(お気に入り、装備済み、素材は除く)");
  screen.Ok();
  // The worn piece and the favourite are what remain.
  EXPECT_EQ(game.inventoryMgr->EquipNum(), 2);
  EXPECT_EQ(game.inventoryMgr->items.size() - game.inventoryMgr->EquipNum(), materials);
  EXPECT_EQ(game.money, money);
  // Read back from the save, which shows that the discard was stored as well as done in memory.
  EXPECT_EQ(SaveMgr::Instance()->LoadEquips()->size(), 2u);
}

TEST(SettingCtrTest, HelpOpensTheHelpPageAndQuitAsksThePlatform) {
  SettingScreen screen;
  screen.game.Tap(MENU + "helpBtn");
  screen.game.Tap(MENU + "quitBtn");
  EXPECT_EQ(screen.game.Platform().OpenedURLs(),
            std::vector<std::string>{AppSettings::Current().helpPageUrl});
  EXPECT_EQ(screen.game.Platform().QuitRequests(), 1);
}

TEST(SettingCtrTest, ImportRefusesADamagedOrNewerFileAndLeavesTheSaveElseReplacesItAndQuits) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("tabiji-setting-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  // A real file is used here, because the export is written to the folder that holds the save.
  auto store = std::make_shared<engine::SqliteSaveStore>((dir / "save.db").string());
  SettingScreen screen(store);
  // An easily found number: it goes into the export and is searched for in the text below.
  Game().money = 777;
  SaveMgr::Instance()->SaveMoney();
  screen.game.Tap(MENU + "exportBtn");
  EXPECT_EQ(screen.game.Toasts().front(), "セーブデータを書き出しました\ntabiji-export.json");
  const std::string file = screen.Screen().ExportPath();
  // Stops the test before it overwrites a file outside its own folder.
  ASSERT_EQ(std::filesystem::path(file).parent_path(), dir) << "beside the save";
  std::ifstream in(file);
  const std::string exported((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());

  // The live save now differs from the export, so 5 means that an import left it alone and 777
  // that it was replaced.
  Game().money = 5;
  SaveMgr::Instance()->SaveMoney();
  struct Case {
    std::string from, to;  // the export with this changed
    const char* toast;
  };
  const Case refused[] = {
      {"777", "999", "ファイルが壊れているため読み込めません"},  // the checksum fails
      {"{", "", "ファイルが壊れているため読み込めません"},
  };
  for (const Case& c : refused) {
    std::string text = exported;
    // Calling replace with npos would throw, so a missing pattern ends the test with a clear
    // message instead.
    ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
    text.replace(text.find(c.from), c.from.size(), c.to);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the import reads it.
    std::ofstream(file, std::ios::trunc) << text;
    screen.game.Tap(MENU + "importBtn");
    screen.Ok();
    EXPECT_EQ(screen.game.Toasts().front(), c.toast) << c.to;
    EXPECT_EQ(*SaveMgr::Instance()->LoadMoney(), 5) << c.to;
  }
  nlohmann::json newer = nlohmann::json::parse(exported);
  // The checksum stays as exported, so the expected toast shows that a newer layout is reported as
  // such and not as damage.
  newer["layout"] = engine::SqliteSaveStore::LAYOUT_VERSION + 1;
  std::ofstream(file, std::ios::trunc) << newer.dump();
  screen.game.Tap(MENU + "importBtn");
  screen.Ok();
  EXPECT_EQ(screen.game.Toasts().front(), "新しいバージョンのファイルのため読み込めません");
  EXPECT_EQ(*SaveMgr::Instance()->LoadMoney(), 5);
  // None of the refused imports may end the game.
  EXPECT_EQ(screen.game.Platform().QuitRequests(), 0);

  std::ofstream(file, std::ios::trunc) << exported;
  screen.game.Tap(MENU + "importBtn");
  screen.Ok();
  EXPECT_EQ(*SaveMgr::Instance()->LoadMoney(), 777);
  EXPECT_EQ(screen.game.Platform().QuitRequests(), 1) << "the old game must not save over it";
  std::filesystem::remove_all(dir);
}

TEST(SettingCtrTest, AFailedSaveLeavesBonusesEquipmentAndTheRunningAdventureAsTheyWere) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  SettingScreen screen(store);
  GameMgr& game = Game();
  game.Clear(45, 1);
  // Enough for the 5 points of the first level, so the failure below can be put down to the write
  // alone.
  game.rebirthPoint = 10;
  FakeQuestMap quest;
  screen.Screen().questMap = &quest;
  const size_t items = game.inventoryMgr->items.size();
  // Fails each write whatever argument it is given, until the fault is taken away.
  store->SetWriteFault([](int) { return SQLITE_IOERR; });

  screen.game.Tap(MENU + "rebirthMenuBtn");
  screen.LevelUp("exp");
  // Level and points are back at their old values, and the label agrees with them.
  EXPECT_EQ(game.expLv, 0);
  EXPECT_EQ(game.rebirthPoint, 10);
  EXPECT_EQ(screen.Level("exp"), "0");
  // Closed by hand so that the next question starts from a hidden panel.
  NortifyMgr::Instance()->confirmPanel->SetActive(false);

  screen.game.Tap(MENU + "allRemoveBtn");
  screen.Ok();
  EXPECT_EQ(game.inventoryMgr->items.size(), items);
  NortifyMgr::Instance()->confirmPanel->SetActive(false);

  screen.game.Tap(PANEL + "rebirthBtn");
  // The dialog is left open this time, because the retry below taps ok on the same question.
  screen.Ok();
  EXPECT_TRUE(quest.running) << "an unsaved rebirth keeps the adventure";
  EXPECT_EQ(game.rebirthPoint, 10);

  // The player's retry, once the store writes again, finishes the rebirth.
  store->SetWriteFault(nullptr);
  screen.Ok();
  // 10 + 5: the failed attempt added nothing and the retry pays once.
  EXPECT_EQ(game.rebirthPoint, 15);
  EXPECT_FALSE(quest.running) << "the retried rebirth removes the adventure too";
  EXPECT_EQ(screen.game.Toasts().front(), "転生しました\nゲームを再起動してください");
  screen.Screen().questMap = nullptr;
}

}  // namespace
}  // namespace tabiji
