/*
 * Tests an adventure run from its opening, through the events of a wave, to the rewards or the
 * empty result. The fixture tests build an adventure that is already over with Finished, most of
 * the setup being shared there, then open it with Init; those about rewards give it events of
 * their own and call BattleEnd directly, so no fight has to be played. One test plays every wave
 * through a host instead. Where exact sums are expected, the random draws are scripted and the
 * bonuses are set by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adventure/AdventureCtr.h"
#include "adventure/AdventureEventCtr.h"
#include "adventure/AdventureSupport.h"
#include "adventure/QuestAdventure.h"
#include "adventure/TrapEvent.h"
#include "adventure/TreasureEvent.h"
#include "battle/BattleWatch.h"
#include "battle/IBattleHost.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "scene/SceneParts.h"
#include "support/GameFixture.h"
#include "support/SaveProbe.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

using engine::TimeSpan;

// The shipped game with the adventure run's screen, a recording battle and
// quest map, and a finished adventure at place 1 ("はじまりの草原", whose
// unlock 4 adds 10 % experience) made to pay round numbers: 60 minutes, enemy
// levels 15, 20, 25, so Exp 180 at difficulty 3 and Money 60.
class AdventureCtrTest : public ::testing::Test {
 protected:
  AdventureCtrTest() {
    game_->RunFrames(1);
    engine::GameObject& canvas = game_->Find("Canvas");
    map_ = &canvas.CreateChild("mapPanel");
    // The scene's own run, handing over to a recording quest map instead.
    run_ = canvas.Find("AdventureCtr")->GetComponent<AdventureCtr>();
    run_->mapPanel = map_;
    run_->questScreen = screen_.get();

    // A copy, so the changes below leave the database's own place alone; the tests read the points
    // from that one.
    place_ = *DB::Instance()->FindPlace(1);
    place_.clearMin = 60;
    // Static so that the levels outlive the constructor for elvs.
    static constexpr int32_t LEVELS[] = {15, 20, 25};
    place_.elvs = LEVELS;
    place_.maxEventNum = 0;
    place_.maxTreasureNum = 0;
  }

  // Gives a view of an adventure that began a day ago, far longer than its 60 minutes. The record
  // is saved too, so that opening the run has something to remove. It points at place_, so a test
  // that wants another place must set that first.
  QuestAdventure& Finished(int32_t multi, int32_t difficulty) {
    AdventureData record(&place_, game_->Clock().Now() - TimeSpan::FromDays(1), multi, difficulty);
    SaveMgr::Instance()->SaveQuestAdventure(record);
    engine::GameObject& view = game_->Scene().Instantiate(QuestAdventureTemplate());
    auto* adv = view.GetComponent<QuestAdventure>();
    adv->questScreen = screen_.get();
    adv->Init(record);
    return *adv;
  }

  // Sets the outcome by hand instead of leaving it to chance. players_ must already hold the
  // adventure's party, since the chest is built with it.
  std::shared_ptr<TreasureEvent> Chest(int32_t wave, bool opened, bool rare = false) {
    auto chest = std::make_shared<TreasureEvent>(wave, 1, players_, rare);
    chest->isSuccess = opened;
    return chest;
  }

  // The texts of the result panel's entries, an icon entry as its icon count.
  std::vector<std::string> Entries() {
    std::vector<std::string> texts;
    for (const auto& part : run_->panelParts) {
      engine::GameObject* p = part.Get();
      // A part that is being destroyed can still be referenced until the destruction is carried
      // out; it no longer counts as shown.
      if (p == nullptr || p->IsDestroyPending()) continue;
      if (engine::GameObject* text = p->Find("text")) {
        texts.push_back(text->GetComponent<engine::Label>()->Text());
      } else if (engine::GameObject* title = p->Find("title")) {
        texts.push_back(title->GetComponent<engine::Label>()->Text());
      } else {
        texts.push_back("icons:" + std::to_string(p->ChildCount()));
      }
    }
    return texts;
  }

  PartyMgr& Party() { return *GameMgr::Instance()->partyMgr; }
  BattleWatch& Watch() { return *run_->watch; }
  std::vector<std::string> LogLines() { return test::LogLines(*Watch().logCtr); }

  std::unique_ptr<test::GameFixture> game_ = std::make_unique<test::GameFixture>();
  engine::GameObject* map_ = nullptr;
  AdventureCtr* run_ = nullptr;
  Place place_;
  std::vector<std::shared_ptr<Player>> players_;
  std::shared_ptr<test::FakeQuestScreen> screen_ = std::make_shared<test::FakeQuestScreen>();
};

TEST_F(AdventureCtrTest, OpeningTheRunDropsTheRecordHealsThePartyAndPreparesTheBattle) {
  QuestAdventure& adv = Finished(1, 2);
  ASSERT_FALSE(adv.players.empty());
  // Lowered to 1 so that full HP afterwards can only come from the run's opening.
  for (auto& p : adv.players) p->SetCurrentHP(1);
  run_->Init(adv);

  EXPECT_FALSE(SaveMgr::Instance()->Exists(SaveMgr::ADVENTURE));
  for (auto& p : adv.players) EXPECT_EQ(p->CurrentHP(), p->TotalStatus().hp);
  // The party and the first wave stand ready; the battle waits for its events.
  EXPECT_EQ(Watch().players, BattleWatch::Side(adv.players.begin(), adv.players.end()));
  EXPECT_EQ(Watch().wave, 1);
  EXPECT_EQ(Watch().enemies.size(), 3u);
  // The first wave already stands on the field, so one wave fewer than the place has is left
  // waiting.
  EXPECT_EQ(Watch().allEnemies.size(), static_cast<size_t>(place_.wave - 1));
  // An empty log shows that no event and no battle has started yet.
  EXPECT_TRUE(LogLines().empty());
  EXPECT_TRUE(run_->battleDisplayPanel->GetGameObject().ActiveSelf());
  EXPECT_FALSE(map_->ActiveSelf());
  EXPECT_EQ(run_->placeTitleTxt->Text(), place_.name);
  EXPECT_EQ(game_->Audio().Player("BGM")->CurrentClip(),
            SoundMgr::Instance()->bgms.at(static_cast<size_t>(place_.bgmId)));
}

TEST_F(AdventureCtrTest, AWavePlaysItsOwnEventsThenStartsItsBattle) {
  QuestAdventure& adv = Finished(1, 1);
  players_ = adv.players;
  // A chest of wave 1 lies between the two of wave 2, so playing every event, or stopping at the
  // first mismatch, would show in the log.
  adv.events = {Chest(2, false), Chest(1, false), Chest(2, false)};
  run_->Init(adv);
  // Set after Init, which starts the run at wave 1.
  Watch().wave = 2;

  // Frames of 5 ms let the measured time meet 0.8 + 2 × 2.4 = 5.6 s within the tolerance of 0.1,
  // and the limit of 20 s ends the wait if no battle comes.
  const double start = game_->Scene().GetTime().time;
  auto routine = run_->StartRoutine(run_->DoEvent(&adv));
  auto started = [&] {
    const auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), "敵を発見") != lines.end();
  };
  while (!started() && game_->Scene().GetTime().time - start < 20) game_->RunFrames(1, 0.005f);
  // Walking on, the two chests of wave 2, walking on: then the battle.
  EXPECT_NEAR(game_->Scene().GetTime().time - start, 0.8 + 2 * 2.4, 0.1);
  EXPECT_FALSE(routine.IsRunning());
  const auto lines = LogLines();
  // Two lines for each of the two chests and one for the battle; the chest of wave 1 leaves none.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], adv.events[0]->findMsg);
  EXPECT_EQ(lines[2], adv.events[2]->findMsg);
  EXPECT_EQ(lines[4], "敵を発見");
}

TEST_F(AdventureCtrTest, AWonAdventurePaysEveryRewardSavesItAndSurvivesARestart) {
  QuestAdventure& adv = Finished(2, 3);
  players_ = adv.players;
  // Three of the four chests are opened, one of them rare, so three items are due; the closed
  // chest and the trap give none.
  adv.events = {Chest(1, true), Chest(1, false),
                std::make_shared<TrapEvent>(1, 1, Place::EventType::EASY, players_),
                Chest(2, true, true), Chest(2, true)};
  run_->Init(adv);
  // The bonuses: the place's 10 % and the first rebirth level's 10 %, none
  // for money; the party's own bonuses are left out by emptying it now.
  DB::Instance()->placeUnlocks[3].unlocked = true;
  // Makes sure that this entry really is the experience bonus; the expected +20 % rests on it.
  ASSERT_EQ(DB::Instance()->placeUnlocks[3].kind, PlaceUnlock::Kind::AdvExp);
  GameMgr& gm = *GameMgr::Instance();
  gm.expLv = 1;
  gm.moneyLv = 0;
  gm.money = 500;
  // The adventure keeps its own list of players, so they are still paid after leaving the party.
  for (auto& p : Party().players) p->RemoveParty();
  adv.players.front()->SetCurrentHP(0);  // fell in the battle
  std::vector<int32_t> expBefore;
  for (auto& p : adv.players) expBefore.push_back(p->totalExp);
  const size_t itemsBefore = gm.inventoryMgr->items.size();
  const int32_t pointsBefore = DB::Instance()->FindPlace(1)->point;

  // Has to exist while BattleEnd draws.
  engine::RandomScript script;
  script.Values({0.0f, 0.0f});  // both reward draws at their lowest, 0.7
  run_->BattleEnd(true, adv);

  // Exp: (int)(0.7 × 180) × 2 = 252, +20 % = 302. Money: 2 × (int)(0.7 × 60) = 84.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Exp", "302 (+20%)", "Money", "84",
                                                 "入手:<sprite=2>", "6", "入手物", "icons:3"}));
  EXPECT_EQ(run_->endTxt->Text(), "WIN");
  EXPECT_TRUE(run_->winBgPanel->ActiveSelf());
  EXPECT_TRUE(run_->resultPanel->ActiveSelf());
  EXPECT_TRUE(map_->ActiveSelf());
  EXPECT_FALSE(run_->battleDisplayPanel->GetGameObject().ActiveSelf());
  // The adventure's view is only made invisible here; it is not removed until the result panel is
  // closed.
  EXPECT_EQ(engine::CanvasGroup::EffectiveAlpha(adv.GetGameObject()), 0.0f);
  // Everyone gains the full 302, including the first player, whose HP is 0.
  for (size_t i = 0; i < adv.players.size(); ++i) {
    EXPECT_EQ(adv.players[i]->totalExp, expBefore[i] + 302);
  }
  EXPECT_EQ(gm.money, 584);
  EXPECT_EQ(screen_->moneyShown, 1);
  // The run counts double (multi 2): 6 points, where a single one at difficulty 3 shows 3 in a
  // later test.
  EXPECT_EQ(DB::Instance()->FindPlace(1)->point, pointsBefore + 6);
  EXPECT_EQ(gm.inventoryMgr->items.size(), itemsBefore + 3);

  // A tap on a won piece names it.
  engine::GameObject* icons = run_->panelParts.back().Get();
  ASSERT_NE(icons, nullptr);
  EXPECT_TRUE(icons->GetChild(0).GetComponent<engine::Button>()->Click());
  ASSERT_FALSE(game_->Toasts().empty());
  const auto& items = gm.inventoryMgr->items;
  // New items are added at the end of the inventory, so the one at itemsBefore is the first won
  // and belongs to the first icon.
  EXPECT_EQ(game_->Toasts().front(), items[itemsBefore]->ToStringName());

  // Closing the panel removes the finished adventure.
  EXPECT_TRUE(game_->Tap("Canvas/AdventureCtr/resultPanel/closeBtn"));
  EXPECT_EQ(screen_->destroyed, 1);
  EXPECT_FALSE(run_->resultPanel->ActiveSelf());

  // Copied now, because adv goes away with the first game.
  const std::string firstName = adv.players.front()->name;
  const int32_t firstExp = adv.players.front()->totalExp;
  // Holding the store keeps the saved data for the second game to read.
  auto store = game_->Store();
  // The first game must be gone before the second is built, as both are reached through the same
  // Instance() calls.
  game_.reset();
  test::GameFixture reopened(store);
  reopened.RunFrames(1);
  const GameMgr& again = *GameMgr::Instance();
  EXPECT_EQ(again.money, 584);
  EXPECT_EQ(again.inventoryMgr->items.size(), itemsBefore + 3);
  EXPECT_EQ(DB::Instance()->FindPlace(1)->point, pointsBefore + 6);
  ASSERT_EQ(again.cleardDataList.size(), 1u);
  EXPECT_EQ(again.cleardDataList[0].placeId, 1);
  EXPECT_EQ(again.cleardDataList[0].difficultyIdSet, std::set<int32_t>{3});
  EXPECT_EQ(again.partyMgr->players.front()->name, firstName);
  EXPECT_EQ(again.partyMgr->players.front()->totalExp, firstExp);
  // The record was dropped when the run was opened, so the restart does not offer the paid
  // adventure again.
  EXPECT_FALSE(again.resumedAdventure.has_value());
}

TEST_F(AdventureCtrTest, RewardsAreSavedTogetherOrNotAtAllAndTheRetryKeepsThem) {
  // The write fault and the dump need the SQLite store itself, not just the interface.
  auto* store = dynamic_cast<engine::SqliteSaveStore*>(game_->Store().get());
  ASSERT_NE(store, nullptr);
  QuestAdventure& adv = Finished(1, 1);
  players_ = adv.players;
  adv.events = {Chest(1, true)};
  run_->Init(adv);
  // Taken after Init, which already removes the adventure's record, so a difference could only
  // come from the rewards.
  const auto before = test::Dump(*store);
  GameMgr& gm = *GameMgr::Instance();
  const int32_t money = gm.money;

  engine::LogCapture log;
  // Makes writes fail with SQLite's code for a full disk. The dump must then equal the earlier
  // one: not even a part of the rewards may be stored.
  store->SetWriteFault([](int) { return SQLITE_FULL; });
  run_->BattleEnd(true, adv);
  EXPECT_EQ(test::Dump(*store), before);
  EXPECT_TRUE(game_->Find(test::CONFIRM_PANEL).ActiveSelf());
  EXPECT_TRUE(log.Contains("rewards were not saved"));
  // Still shown and still held: the player loses nothing by the failure.
  EXPECT_TRUE(run_->resultPanel->ActiveSelf());
  // The six entries for Exp, Money and points, plus the heading and the icons for the opened
  // chest.
  EXPECT_EQ(Entries().size(), 8u);
  EXPECT_GT(gm.money, money);

  store->SetWriteFault(nullptr);
  // OK in the dialog tries the save again. The store then holds the same money as memory, so the
  // rewards were not granted a second time.
  EXPECT_TRUE(game_->Tap(test::CONFIRM_OK));
  EXPECT_EQ(*store->Read(std::string(SaveMgr::MONEY)), nlohmann::json(gm.money));
  EXPECT_TRUE(store->Read(std::string(SaveMgr::CLEARED)).has_value());
}

// The same draws as in the won adventure, but a single run without bonuses: (int)(0.7 × 180) = 126
// and (int)(0.7 × 60) = 42, with no percentage behind them and no item entries.
TEST_F(AdventureCtrTest, WithoutChestsOrBonusesTheResultIsSixBareEntries) {
  QuestAdventure& adv = Finished(1, 3);
  adv.events.clear();
  run_->Init(adv);
  GameMgr::Instance()->expLv = 0;
  GameMgr::Instance()->moneyLv = 0;
  for (auto& p : Party().players) p->RemoveParty();
  engine::RandomScript script;
  script.Values({0.0f, 0.0f});
  run_->BattleEnd(true, adv);
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"Exp", "126", "Money", "42", "入手:<sprite=2>", "3"}));
}

TEST_F(AdventureCtrTest, ALostAdventureGrantsNothing) {
  QuestAdventure& adv = Finished(2, 2);
  players_ = adv.players;
  // An opened chest, so the test also shows that its content is withheld after a defeat.
  adv.events = {Chest(1, true)};
  run_->Init(adv);
  GameMgr& gm = *GameMgr::Instance();
  // The values are read after Init, so the comparison covers BattleEnd alone.
  const int32_t money = gm.money;
  const size_t items = gm.inventoryMgr->items.size();
  const int32_t exp = adv.players.front()->totalExp;
  const int32_t points = DB::Instance()->FindPlace(1)->point;

  run_->BattleEnd(false, adv);
  EXPECT_EQ(run_->endTxt->Text(), "LOSE");
  EXPECT_FALSE(run_->winBgPanel->ActiveSelf());
  EXPECT_TRUE(run_->resultPanel->ActiveSelf());
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(gm.money, money);
  EXPECT_EQ(gm.inventoryMgr->items.size(), items);
  EXPECT_EQ(adv.players.front()->totalExp, exp);
  EXPECT_EQ(DB::Instance()->FindPlace(1)->point, points);
  // The place counts as cleared neither in memory nor in the store.
  EXPECT_TRUE(gm.cleardDataList.empty());
  EXPECT_FALSE(SaveMgr::Instance()->Exists(SaveMgr::CLEARED));
}

// What the quest map does for the battle: it hands each wave and the end
// back to the adventure run.
class RunHost : public IBattleHost {
 public:
  RunHost(AdventureCtr& run, QuestAdventure& adv) : run_(run), adv_(&adv) {}
  void BattleEnd(bool isWin) override {
    won = isWin;
    run_.BattleEnd(isWin, *adv_.Get());
  }
  // The test calls this for the first wave; after that the battle calls it through the host.
  void DoAdventure() override { run_.StartRoutine(run_.DoEvent(adv_)); }
  void TapEscapeBtn() override {}
  // Empty until the battle ends, which is what the frame loop of the test waits for.
  std::optional<bool> won;

 private:
  AdventureCtr& run_;
  engine::Ref<QuestAdventure> adv_;
};

TEST_F(AdventureCtrTest, AWholeAdventurePlaysOutWaveByWaveToItsResult) {
  place_ = *DB::Instance()->FindPlace(1);  // the first place as shipped
  QuestAdventure& adv = Finished(1, 1);
  players_ = adv.players;
  adv.events = {Chest(1, true), Chest(2, true)};
  RunHost host(*run_, adv);
  // The host lives on this function's stack, so the watch has to let go of it at the end.
  Watch().host = &host;
  const int32_t money = GameMgr::Instance()->money;

  run_->Init(adv);
  game_->RunFrames(24);  // the quest map's 0.8 s
  host.DoAdventure();
  // At 30 frames a second this allows ten minutes of game time before the test gives up.
  for (int i = 0; i < 30 * 600 && !host.won.has_value(); ++i) game_->RunFrames(1);
  ASSERT_TRUE(host.won.has_value());
  // Both waves were met, each with its own chest.
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), adv.events[1]->findMsg), lines.end());
  EXPECT_TRUE(run_->resultPanel->ActiveSelf());
  EXPECT_EQ(run_->endTxt->Text(), *host.won ? "WIN" : "LOSE");
  // The fight is not scripted, so either outcome is accepted and checked against its own rules.
  if (*host.won) {
    EXPECT_EQ(Entries().back(), "icons:2");
    EXPECT_GT(GameMgr::Instance()->money, money);
    EXPECT_EQ(*SaveMgr::Instance()->Store().Read(std::string(SaveMgr::MONEY)),
              nlohmann::json(GameMgr::Instance()->money));
  } else {
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(GameMgr::Instance()->money, money);
  }
  Watch().host = nullptr;
}

// Leaving the battle returns to the map as its end does, but without a result panel.
TEST_F(AdventureCtrTest, FleeingGoesBackToTheMap) {
  QuestAdventure& adv = Finished(1, 1);
  run_->Init(adv);
  run_->EscapeFromBattle();
  EXPECT_TRUE(map_->ActiveSelf());
  EXPECT_FALSE(run_->battleDisplayPanel->GetGameObject().ActiveSelf());
  EXPECT_FALSE(run_->resultPanel->ActiveSelf());
}

// Only the text is formed: 300 is not raised by the 25 %, and a bonus of zero or below is left
// out.
TEST(AdventureCtrTextTest, ABonusShowsBesideTheNumber) {
  EXPECT_EQ(AdventureCtr::WithBonus(300, 25), "300 (+25%)");
  EXPECT_EQ(AdventureCtr::WithBonus(300, 0), "300");
  EXPECT_EQ(AdventureCtr::WithBonus(12, -10), "12");
}

}  // namespace
}  // namespace tabiji
