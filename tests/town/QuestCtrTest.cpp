// The quest map played like a player: a resumed adventure, the skip for
// stones, retry, the place tap and the advert offer.
#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureData.h"
#include "adventure/QuestAdventure.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/ClipEffect.h"
#include "engine/widgets/Toggle.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/GameFixture.h"
#include "support/SaveProbe.h"
#include "town/IPlaceScreen.h"
#include "town/Place.h"
#include "town/PlaceUnlock.h"
#include "town/QuestCtr.h"

namespace tabiji {
namespace {

using engine::TimeSpan;
using test::GameFixture;

constexpr const char* MAP = "Canvas/MenuCtr/menuPanels/quest/map/placeParent";
// An adventure's widget hangs under the marker of its own place, so this path serves place 1 only.
const std::string ADVENTURE = std::string(MAP) + "/place1/advSlot/QuestAdventure";
constexpr const char* RUN = "Canvas/BattleWatch";
constexpr const char* RESULT = "Canvas/AdventureCtr/resultPanel";
constexpr const char* AD_BTN = "Canvas/MenuCtr/menuPanels/quest/adBtn";

// Looked up on each call instead of being kept, because some tests build a second game and need
// the controller that belongs to it.
QuestCtr& Quest() {
  return *QuestCtr::Instance();
}

const Place* PlaceOne() {
  return DB::Instance()->FindPlace(1);
}

// A game with an adventure at place 1 (5 minutes) started `ago` before the clock.
void StartAdventure(GameFixture& game, TimeSpan ago, int32_t timeMulti = 1) {
  // The start is moved into the past instead of the clock forward: 6 minutes ago means the
  // 5-minute run is already over, 1 second ago leaves 4:59. timeMulti stretches the length, and
  // the last argument is the difficulty.
  const AdventureData record(PlaceOne(), game.Clock().Now() - ago, timeMulti, 1);
  Quest().InstantiateAdventure(record);
  // Putting the adventure on the map and storing it are separate steps. The tests that reopen the
  // game or look for the saved record need this one.
  SaveMgr::Instance()->SaveQuestAdventure(record);
}

// The quest panel is shown in the game's first frame and starts in the next.
constexpr int STARTED = 2;

// Hidden parents count as well, so a button inside a hidden panel is not shown. Checks with
// ActiveSelf look at the object's own flag alone.
bool Shown(GameFixture& game, const std::string& path) {
  return game.Find(path).ActiveInHierarchy();
}

TEST(QuestCtrTest, AReopenedGameResumesItsAdventureFromTheStoredStart) {
  struct Case {
    int32_t minutesClosed;
    bool complete;
    std::string remain;
  };
  // Place 1 takes 5 minutes: after 6 closed minutes nothing remains, after 2 there are 3 left.
  for (const Case& c : {Case{6, true, "00:00:00"}, Case{2, false, "00:03:00"}}) {
    SCOPED_TRACE(c.minutesClosed);
    // An in-memory SQLite database lasts only as long as its connection, so the store is held out
    // here and handed to both games.
    auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
    {
      // The inner scope ends the first game before the second is built, since both are reached
      // through the same Instance() calls.
      GameFixture first(store);
      first.RunFrames(STARTED);
      StartAdventure(first, TimeSpan::Zero());
    }
    GameFixture again(store, GameFixture::DefaultStart().AddMinutes(c.minutesClosed));
    again.RunFrames(STARTED);
    ASSERT_NE(Quest().currentAdv.Get(), nullptr);
    // The stored start must survive; restarting the count at reopening would give back the closed
    // minutes.
    EXPECT_EQ(Quest().currentAdv->startTime, GameFixture::DefaultStart());
    EXPECT_EQ(again.LabelText(ADVENTURE + "/remainTimeTxt"), c.remain);
    EXPECT_EQ(Shown(again, ADVENTURE + "/activePanel/finishBtn"), c.complete);
    EXPECT_EQ(Shown(again, ADVENTURE + "/waitPanel/stopBtn"), !c.complete);
    if (!c.complete) {
      // One second more than the three minutes left takes the run past its end.
      again.RunSeconds(3 * 60.0f + 1.0f);
      EXPECT_TRUE(Shown(again, ADVENTURE + "/activePanel/finishBtn"));
    }
  }
}

// The cost is 1 plus the whole minutes left divided by 5, rounded down: 60 minutes cost 1 + 12 =
// 13, and even no time left costs 1.
TEST(QuestCtrTest, SkipCostsOneStoneMorePerFiveWholeMinutesLeft) {
  EXPECT_EQ(QuestCtr::SkipCost(TimeSpan::Zero()), 1);
  EXPECT_EQ(QuestCtr::SkipCost(TimeSpan::FromSeconds(4 * 60 + 59)), 1);
  EXPECT_EQ(QuestCtr::SkipCost(TimeSpan::FromMinutes(5)), 2);
  EXPECT_EQ(QuestCtr::SkipCost(TimeSpan::FromMinutes(60)), 13);
}

TEST(QuestCtrTest, ASkipWithExactlyEnoughStonesEndsTheAdventureAndSavesBoth) {
  GameFixture game;
  game.RunFrames(STARTED);
  // Place 1 twice over: 10 minutes, 5:00 left.
  StartAdventure(game, TimeSpan::FromMinutes(5), 2);
  // Exactly 5:00 left is the lowest time that costs 2, so the test depends on the following frame
  // not moving the clock.
  GameMgr::Instance()->stone = 2;
  game.RunFrames(1);
  ASSERT_TRUE(game.Tap(ADVENTURE + "/waitPanel/skipBtn"));
  EXPECT_EQ(game.LabelText(test::CONFIRM_TEXT), "スキップしますか?\n消費<sprite=1>:2");
  ASSERT_TRUE(game.Tap(test::CONFIRM_OK));
  EXPECT_EQ(GameMgr::Instance()->stone, 0);
  EXPECT_EQ(SaveMgr::Instance()->LoadStone(), 0);
  // With the record gone, a game reopened now would not resume the run that was paid for.
  EXPECT_FALSE(SaveMgr::Instance()->Exists(SaveMgr::ADVENTURE));
  EXPECT_EQ(game.LabelText("Canvas/MenuCtr/statusBar/stoneTxt"), "0<sprite=1>");
  // The skip ends only the waiting; the battle view comes next.
  EXPECT_TRUE(Shown(game, RUN));
}

TEST(QuestCtrTest, ASkipWithTooFewStonesChangesNothing) {
  GameFixture game;
  game.RunFrames(STARTED);
  StartAdventure(game, TimeSpan::FromSeconds(1));  // 4:59 left: 1 stone
  GameMgr::Instance()->stone = 0;
  SaveMgr::Instance()->SaveStone();
  game.RunFrames(1);
  ASSERT_TRUE(game.Tap(ADVENTURE + "/waitPanel/skipBtn"));
  EXPECT_EQ(game.LabelText(test::CONFIRM_TEXT), "スキップしますか?\n消費<sprite=1>:1");
  // The dialog opens despite the missing stone, and the balance is tested only on confirmation.
  ASSERT_TRUE(game.Tap(test::CONFIRM_OK));
  ASSERT_FALSE(game.Toasts().empty());
  EXPECT_EQ(game.Toasts().front(), "<sprite=1>が足りません");
  EXPECT_EQ(GameMgr::Instance()->stone, 0);
  EXPECT_TRUE(SaveMgr::Instance()->Exists(SaveMgr::ADVENTURE));
  EXPECT_FALSE(Shown(game, RUN));
  EXPECT_TRUE(Shown(game, ADVENTURE + "/waitPanel/skipBtn"));
}

TEST(QuestCtrTest, TheQuestTabRedrawsTheCounters) {
  GameFixture game;
  game.RunFrames(STARTED);
  // Written straight to the field, so the new text must come from a redraw during the tab changes
  // below.
  GameMgr::Instance()->money = 1234;
  // The quest panel is already open at the start, so another tab goes first to make choosing the
  // quest tab a real change.
  for (const char* tab : {"status", "quest"}) {
    game.Find(std::string("Canvas/MenuCtr/menuTgls/") + tab)
        .GetComponent<engine::Toggle>()
        ->SetIsOn(true);
  }
  EXPECT_EQ(game.LabelText("Canvas/MenuCtr/statusBar/moneyTxt"), "1234<sprite=0>");
}

TEST(QuestCtrTest, TheMapShowsThePlacesTheirUnlocksOpened) {
  GameFixture game;
  game.RunFrames(STARTED);
  const std::string second = std::string(MAP) + "/place2";
  EXPECT_TRUE(Shown(game, std::string(MAP) + "/place1"));
  EXPECT_FALSE(Shown(game, second));
  for (PlaceUnlock& unlock : DB::Instance()->placeUnlocks) {
    // For an unlock of kind Place, val is the id of the place that it opens.
    if (unlock.kind == PlaceUnlock::Kind::Place && unlock.val == 2) unlock.unlocked = true;
  }
  // The flags were set directly, so the map is told to show the open places again.
  Quest().ShowOpenPlaces(false);
  EXPECT_TRUE(Shown(game, second));
}

// Stands in for the place screen, which the place tap opens.
struct RecordingPlaceScreen : IPlaceScreen {
  // Stays null until Init is called. The address is kept so that the test can check for the very
  // Place object held by DB.
  const Place* opened = nullptr;
  void Init(Place& place) override { opened = &place; }
};

TEST(QuestCtrTest, APlaceTapOpensItsPanelAndRevealsItsBackground) {
  GameFixture game;
  game.RunFrames(STARTED);
  RecordingPlaceScreen screen;
  // Set before the tap, because the tap calls Init through this pointer.
  Quest().placeInfoCtr = &screen;
  ASSERT_TRUE(game.Tap(std::string(MAP) + "/place1"));
  EXPECT_TRUE(Shown(game, "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel"));
  EXPECT_EQ(screen.opened, PlaceOne());
  EXPECT_EQ(Quest().SelectedPlace(), PlaceOne());
  engine::ClipEffect& clip = *Quest().bgClip.Get();
  // The reveal starts from a bottom clip of 1 and has settled at 0.5 by the time 0.6 seconds have
  // passed.
  EXPECT_FLOAT_EQ(clip.BottomClip(), 1.0f);
  game.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(clip.BottomClip(), 0.5f);
  EXPECT_FLOAT_EQ(clip.LeftClip(), 0.35f);
  ASSERT_TRUE(game.Tap("Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/header/backBtn"));
  // Going back also clears the selection, not just the panel.
  EXPECT_EQ(Quest().SelectedPlace(), nullptr);
}

TEST(QuestCtrTest, TheAdvertOfferReturnsAfterTwoHoursOrAClockMovedBack) {
  GameFixture game;
  game.RunFrames(STARTED);
  GameMgr& gm = *GameMgr::Instance();
  ASSERT_TRUE(game.Ads().IsRewardedVideoLoaded());
  // The check of the first frame found the new game's earliest date: due.
  game.RunFrames(100);
  ASSERT_TRUE(Shown(game, AD_BTN));
  ASSERT_TRUE(game.Tap(AD_BTN));
  EXPECT_EQ(game.LabelText(test::CONFIRM_TEXT), "動画広告を閲覧して<sprite=1>を入手しますか?");
  ASSERT_TRUE(game.Tap(test::CONFIRM_OK));
  EXPECT_FALSE(Shown(game, AD_BTN));
  // The two hours count from the confirmation: the offer is hidden and the time is saved before
  // the video has finished.
  EXPECT_EQ(gm.cmLastWatchTime, game.Clock().Now());
  EXPECT_EQ(SaveMgr::Instance()->LoadCMTime(), game.Clock().Now());
  game.Ads().Finish();
  game.RunSeconds(1.0f);  // the reward lands after its short delay, on the counter too
  EXPECT_EQ(game.LabelText("Canvas/MenuCtr/statusBar/stoneTxt"),
            std::to_string(gm.stone) + "<sprite=1>");
  EXPECT_EQ(gm.stone, GameMgr::NEW_GAME_STONE + GameMgr::VIDEO_REWARD_STONE);

  const engine::DateTime watched = gm.cmLastWatchTime;
  // One second short of two hours keeps the offer away; exactly 120 minutes brings it back.
  game.Clock().Set(watched.AddMinutes(119).AddSeconds(59));
  // The offer need not be checked in every frame, so the test lets about a hundred pass before
  // judging.
  game.RunFrames(101);
  EXPECT_FALSE(Shown(game, AD_BTN));
  game.Clock().Set(watched.AddMinutes(120));
  game.RunFrames(100);
  EXPECT_TRUE(Shown(game, AD_BTN));

  gm.cmLastWatchTime = game.Clock().Now();
  // The step before left the button visible, so it is hidden by hand; otherwise the last check
  // would prove nothing.
  game.Find(AD_BTN).SetActive(false);
  // The last watch now lies three hours ahead of the clock. Counting elapsed time alone would hold
  // the offer back for five hours, so a time in the future counts as due.
  game.Clock().Set(gm.cmLastWatchTime.AddHours(-3));
  game.RunFrames(101);
  EXPECT_TRUE(Shown(game, AD_BTN));
}

// Plays the adventure at place 1 out from the finish tap until its result
// panel shows; false when it does not within ten minutes of game time.
bool PlayOut(GameFixture& game) {
  if (!game.Tap(ADVENTURE + "/activePanel/finishBtn")) return false;
  for (int i = 0; i < 600; ++i) {
    game.RunSeconds(1.0f);
    if (game.Find(RESULT).ActiveSelf()) return true;
  }
  return false;
}

TEST(QuestCtrTest, AWonAdventureKeepsEveryRewardInAFreshGameFromTheSameStore) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  // These outlive the first game, so its final values can be compared with what the second one
  // loads.
  int32_t money = 0;
  int32_t exp = 0;
  int32_t points = 0;
  size_t items = 0;
  {
    GameFixture game(store);
    game.RunFrames(STARTED);
    // Started 6 minutes ago, the 5-minute run can be finished at once.
    StartAdventure(game, TimeSpan::FromMinutes(6));
    game.RunFrames(1);
    const size_t itemsBefore = GameMgr::Instance()->inventoryMgr->items.size();
    ASSERT_TRUE(PlayOut(game));
    ASSERT_EQ(game.LabelText("Canvas/AdventureCtr/resultPanel/endTxt"), "WIN");
    GameMgr& gm = *GameMgr::Instance();
    money = gm.money;
    exp = gm.partyMgr->Party().front()->totalExp;
    points = DB::Instance()->FindPlace(1)->point;
    items = gm.inventoryMgr->items.size();
    EXPECT_GT(money, 0);
    EXPECT_GT(exp, 0);
    EXPECT_EQ(points, 1);
    // A win may bring no item, so an equal count passes as well.
    EXPECT_GE(items, itemsBefore);
    EXPECT_EQ(game.LabelText("Canvas/MenuCtr/statusBar/moneyTxt"),
              std::to_string(money) + "<sprite=0>");
    // The record is gone while the result is still on screen, so closing the game here cannot
    // replay the adventure for a second reward.
    EXPECT_FALSE(SaveMgr::Instance()->Exists(SaveMgr::ADVENTURE));
    ASSERT_TRUE(game.Tap("Canvas/AdventureCtr/resultPanel/closeBtn"));
    EXPECT_EQ(Quest().currentAdv.Get(), nullptr);
  }
  GameFixture again(store);
  again.RunFrames(STARTED);
  GameMgr& gm = *GameMgr::Instance();
  EXPECT_EQ(gm.money, money);
  EXPECT_EQ(gm.partyMgr->Party().front()->totalExp, exp);
  EXPECT_EQ(DB::Instance()->FindPlace(1)->point, points);
  EXPECT_EQ(gm.inventoryMgr->items.size(), items);
  ASSERT_EQ(gm.cleardDataList.size(), 1u);
  EXPECT_EQ(gm.cleardDataList[0].placeId, 1);
  EXPECT_EQ(Quest().currentAdv.Get(), nullptr);
}

TEST(QuestCtrTest, ALostAdventureGrantsNothingAndCanBeTriedAgain) {
  GameFixture game;
  game.RunFrames(STARTED);
  GameMgr& gm = *GameMgr::Instance();
  // The first party against the last place at its hardest.
  const Place& last = DB::Instance()->GetAllPlaces().back();
  // A start one day back makes the run long over. This record is not saved, so the one loaded at
  // the end must come from the retry.
  Quest().InstantiateAdventure(AdventureData(&last, game.Clock().Now().AddDays(-1), 1, 3));
  game.RunFrames(1);
  const int32_t exp = gm.partyMgr->Party().front()->totalExp;
  const size_t items = gm.inventoryMgr->items.size();
  // Called directly because the finish button path above belongs to place 1, while this adventure
  // sits at the last place.
  Quest().FinishQuest();
  for (int i = 0; i < 600 && !game.Find(RESULT).ActiveSelf(); ++i) game.RunSeconds(1.0f);
  ASSERT_EQ(game.LabelText("Canvas/AdventureCtr/resultPanel/endTxt"), "LOSE");
  EXPECT_EQ(gm.money, 0);
  EXPECT_EQ(gm.partyMgr->Party().front()->totalExp, exp);
  EXPECT_EQ(gm.inventoryMgr->items.size(), items);
  EXPECT_EQ(DB::Instance()->FindPlace(last.id)->point, 0);
  EXPECT_TRUE(gm.cleardDataList.empty());

  // Retry: the same place, multiplier and difficulty, the full length from now.
  ASSERT_TRUE(game.Tap(std::string(RESULT) + "/retryBtn"));
  game.RunFrames(1);
  EXPECT_FALSE(game.Find(RESULT).ActiveSelf());
  QuestAdventure* again = Quest().currentAdv.Get();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->place, &last);
  EXPECT_EQ(again->difficulty, 3);
  // Exact equality holds only if the frame after the tap leaves the clock still.
  EXPECT_EQ(again->RemainTime(), TimeSpan::FromMinutes(last.clearMin));
  auto saved = SaveMgr::Instance()->LoadQuestAdventure();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->startTime, game.Clock().Now());
  EXPECT_EQ(saved->difficulty, 3);
}

TEST(QuestCtrTest, FleeingEndsTheRunWithNothingGranted) {
  GameFixture game;
  game.RunFrames(STARTED);
  StartAdventure(game, TimeSpan::FromMinutes(6));
  game.RunFrames(1);
  ASSERT_TRUE(game.Tap(ADVENTURE + "/activePanel/finishBtn"));
  // Lets the battle get going before the escape.
  game.RunSeconds(2.0f);
  Quest().TapEscapeBtn();
  // Waits out the end of the run, so the result panel had time to appear if fleeing led to it.
  game.RunSeconds(30.0f);
  EXPECT_FALSE(Shown(game, RUN));
  EXPECT_FALSE(game.Find(RESULT).ActiveSelf());
  EXPECT_EQ(Quest().currentAdv.Get(), nullptr);
  EXPECT_EQ(GameMgr::Instance()->money, 0);
  EXPECT_TRUE(Shown(game, "Canvas/MenuCtr/menuPanels/quest/map"));
}

// The bonus is applied to the running adventure: 8 / 1.1 is 7.27, cut to 7 whole minutes.
TEST(QuestCtrTest, APlaceTimeBonusBoughtMidAdventureShortensItAtOnce) {
  GameFixture game;
  game.RunFrames(STARTED);
  // Place 2 takes 8 minutes; its shortcut (+10 % speed) makes that 7.
  Quest().InstantiateAdventure(
      AdventureData(DB::Instance()->FindPlace(2), game.Clock().Now(), 1, 1));
  const std::string label = std::string(MAP) + "/place2/advSlot/QuestAdventure/remainTimeTxt";
  game.RunFrames(1);
  EXPECT_EQ(game.LabelText(label), "00:08:00");
  for (PlaceUnlock& unlock : DB::Instance()->placeUnlocks) {
    if (unlock.placeId == 2 && unlock.kind == PlaceUnlock::Kind::AdvTime) unlock.unlocked = true;
  }
  // The clock moves on by 0.3 seconds, so slightly less than 7:00 is left and the label, which
  // drops fractions, reads 06:59.
  game.RunSeconds(0.3f);
  EXPECT_EQ(game.LabelText(label), "00:06:59");
}

TEST(QuestCtrTest, ADamagedSavedAdventureLeavesAPlayableMap) {
  struct Case {
    const char* what;
    // The saved form is an array: place id, start time as text, time multiplier, difficulty.
    nlohmann::json record;
    // Whether an adventure is still on the map after loading. Only the bad multiplier is expected
    // to drop it.
    bool runs;
  };
  const std::string start = GameFixture::DefaultStart().ToString();
  const Case cases[] = {
      {"a place that no longer exists", {999, start, 1, 1}, true},
      {"a difficulty beyond the place's levels", {1, start, 1, 7}, true},
      {"a multiplier outside 1 to 5", {1, start, 9, 1}, false},
      {"a start in the far future",
       {1, engine::DateTime(2099, 1, 1, 0, 0, 0).ToString(), 1, 1},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
    {
      GameFixture first(store);
      first.RunFrames(STARTED);
    }
    // Written after the first game has ended, so nothing that game saves can overwrite the damaged
    // record.
    store->Write(SaveMgr::ADVENTURE, c.record);
    // Set up before the second game is built, so warnings logged while it loads are caught too.
    engine::LogCapture log;
    GameFixture again(store);
    again.RunFrames(STARTED);
    EXPECT_GT(log.CountAtLeast(engine::LogLevel::Warning), 0);
    EXPECT_EQ(Quest().currentAdv.Get() != nullptr, c.runs);
    if (c.runs) {
      // Keeps the wait bounded: taken literally, the start in 2099 would leave the player waiting
      // for decades.
      EXPECT_LE(Quest().currentAdv->RemainTime(), TimeSpan::FromHours(1));
    }
    // Whatever happened to the record, the map must still respond to a tap.
    EXPECT_TRUE(again.Tap(std::string(MAP) + "/place1"));
  }
}

}  // namespace
}  // namespace tabiji
