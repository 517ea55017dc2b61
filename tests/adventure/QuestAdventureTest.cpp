/*
 * Checks a running adventure built from its stored record: countdown and completion, repair of bad
 * records, buttons, party, rewards, events and enemy waves. Open makes a view from the template,
 * gives it the fake quest screen and calls Init, which also takes the party and draws the events;
 * party, database and random script must therefore be set up before it. The time left follows from
 * the wall clock and the stored start, but the view refreshes on ticks of game time, so tests move
 * the clock and then call Tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "adventure/AdventureSupport.h"
#include "adventure/QuestAdventure.h"
#include "adventure/TrapEvent.h"
#include "adventure/TreasureEvent.h"
#include "characters/Enemy.h"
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
#include "items/Equip.h"
#include "save/SaveMgr.h"
#include "scene/SceneParts.h"
#include "support/GameFixture.h"

namespace tabiji {
namespace {

using engine::TimeSpan;

// The shipped game, started, with running-adventure views made from the
// scene's template. Place 2 ("ささやきの森") lasts 8 minutes and has a
// shortcut unlock (id 9) that makes it 7.
class QuestAdventureTest : public ::testing::Test {
 protected:
  static constexpr int32_t FOREST = 2;
  static constexpr int32_t FOREST_SHORTCUT = 9;

  QuestAdventureTest() { game_.RunFrames(1); }

  DB& Db() { return *DB::Instance(); }

  AdventureData Record(const Place* place, TimeSpan ago, int32_t multi = 1,
                       int32_t difficulty = 1) {
    // A negative span puts the start in the future, which the tests of damaged records use.
    return AdventureData(place, game_.Clock().Now() - ago, multi, difficulty);
  }
  AdventureData Record(TimeSpan ago, int32_t multi = 1, int32_t difficulty = 1) {
    return Record(Db().FindPlace(FOREST), ago, multi, difficulty);
  }

  // Each call adds another view to the scene. Views opened in one test share screen_, so its
  // counts cover all of them.
  QuestAdventure& Open(const AdventureData& data) {
    engine::GameObject& view = game_.Scene().Instantiate(QuestAdventureTemplate());
    auto* adv = view.GetComponent<QuestAdventure>();
    adv->questScreen = screen_.get();
    EXPECT_TRUE(adv->Init(data));
    return *adv;
  }

  // Enough game time for the next tick; the wall clock stands still.
  void Tick() { game_.RunFrames(7); }

  static std::string Shown(QuestAdventure& adv) { return adv.remainTimeTxt->Text(); }

  test::GameFixture game_;
  std::shared_ptr<test::FakeQuestScreen> screen_ = std::make_shared<test::FakeQuestScreen>();
};

TEST_F(QuestAdventureTest, ResumedBeforeItsEndItCountsOnFromTheStoredStart) {
  QuestAdventure& adv = Open(Record(TimeSpan::FromMinutes(3)));
  EXPECT_EQ(adv.FinishTimeMin(), 8);
  EXPECT_EQ(Shown(adv), "00:05:00");
  EXPECT_TRUE(adv.waitPanel->ActiveSelf());
  EXPECT_FALSE(adv.activePanel->ActiveSelf());

  // Five minutes are 300 s; 61 s gone leaves 239 s, shown as 3:59. Advancing by exactly those 239
  // s must complete the adventure, so the end itself already counts as finished.
  game_.Clock().Advance(TimeSpan::FromSeconds(61));
  Tick();
  EXPECT_EQ(Shown(adv), "00:03:59");
  EXPECT_FALSE(adv.IsComplete.Value());

  game_.Clock().Advance(TimeSpan::FromSeconds(239));
  Tick();
  EXPECT_TRUE(adv.IsComplete.Value());
  EXPECT_EQ(Shown(adv), "00:00:00");
  EXPECT_FALSE(adv.waitPanel->ActiveSelf());
  EXPECT_TRUE(adv.activePanel->ActiveSelf());
}

// No tick is run: Init alone has to notice the end, and the time left stops at zero instead of
// turning negative.
TEST_F(QuestAdventureTest, ReopenedAfterItsEndItIsCompleteAtOnce) {
  QuestAdventure& adv = Open(Record(TimeSpan::FromHours(30)));
  EXPECT_TRUE(adv.IsComplete.Value());
  EXPECT_EQ(adv.RemainTime(), TimeSpan::Zero());
  EXPECT_EQ(Shown(adv), "00:00:00");
  EXPECT_TRUE(adv.activePanel->ActiveSelf());
}

// The length is worked out anew on a tick, not kept from the start. The bonus applies before the
// multiplier: (8 * 2) - 3 = 13 minutes at first, then (7 * 2) - 3 = 11.
TEST_F(QuestAdventureTest, APlaceTimeBonusBoughtMidAdventureShortensItAtOnce) {
  QuestAdventure& adv = Open(Record(TimeSpan::FromMinutes(3), 2));
  EXPECT_EQ(Shown(adv), "00:13:00");
  Db().placeUnlocks[FOREST_SHORTCUT - 1].unlocked = true;
  // The list is indexed by id - 1; this confirms that the right unlock was switched on.
  ASSERT_EQ(Db().placeUnlocks[FOREST_SHORTCUT - 1].id, FOREST_SHORTCUT);
  Tick();
  EXPECT_EQ(adv.FinishTimeMin(), 14);
  EXPECT_EQ(Shown(adv), "00:11:00");
}

TEST_F(QuestAdventureTest, TheTicksStopWhileTheViewIsHiddenAndResumeWhenShown) {
  QuestAdventure& adv = Open(Record(TimeSpan::FromMinutes(1)));
  adv.GetGameObject().SetActive(false);
  game_.Clock().Advance(TimeSpan::FromMinutes(10));
  game_.RunFrames(30);
  EXPECT_FALSE(adv.IsComplete.Value());
  // Showing the view refreshes it at once, as no frame runs between this and the checks.
  adv.GetGameObject().SetActive(true);
  EXPECT_TRUE(adv.IsComplete.Value());
  EXPECT_EQ(Shown(adv), "00:00:00");
}

// The game is closed mid-adventure and started again from its save.
TEST(QuestAdventureResumeTest, AReopenedGameCountsFromTheSavedStart) {
  // One in-memory store is shared by all the games below, so the record outlives each fixture.
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  const engine::DateTime start = test::GameFixture::DefaultStart();
  {
    // The inner scope closes this game before the next one opens the same store.
    test::GameFixture game(store, start);
    game.RunFrames(1);
    SaveMgr::Instance()->SaveQuestAdventure(
        AdventureData(DB::Instance()->FindPlace(2), start, 2, 1));
  }
  struct Case {
    TimeSpan closed;
    bool complete;
    const char* shown;
  };
  // With multiplier 2 the adventure lasts 16 minutes: 5 minutes closed leave 11, and exactly 16
  // already count as complete.
  for (const Case& c : {Case{TimeSpan::FromMinutes(5), false, "00:11:00"},
                        Case{TimeSpan::FromMinutes(16), true, "00:00:00"},
                        Case{TimeSpan::FromDays(3), true, "00:00:00"}}) {
    test::GameFixture game(store, start + c.closed);
    game.RunFrames(1);
    const auto& record = GameMgr::Instance()->resumedAdventure;
    ASSERT_TRUE(record.has_value());
    engine::GameObject& view = game.Scene().Instantiate(QuestAdventureTemplate());
    auto& adv = *view.GetComponent<QuestAdventure>();
    ASSERT_TRUE(adv.Init(*record));
    EXPECT_EQ(adv.IsComplete.Value(), c.complete);
    EXPECT_EQ(adv.remainTimeTxt->Text(), c.shown);
    EXPECT_EQ(adv.activePanel->ActiveSelf(), c.complete);
  }
}

// Init keeps the multiplier within 1 to 5 and the difficulty within 1 to 3, logging the value it
// replaced. A start absurdly far ahead is brought back so that it is not later than now.
TEST_F(QuestAdventureTest, ADamagedRecordIsMendedAndLogged) {
  struct Case {
    int32_t multi, difficulty;
    TimeSpan ago;
    int32_t wantMulti, wantDifficulty;
    const char* logged;
  };
  const Case cases[] = {
      {0, 1, TimeSpan::Zero(), 1, 1, "multiplier 0"},
      {9, 1, TimeSpan::Zero(), 5, 1, "multiplier 9"},
      {-4, 1, TimeSpan::Zero(), 1, 1, "multiplier -4"},
      {2, 0, TimeSpan::Zero(), 2, 1, "difficulty 0"},
      {2, 99, TimeSpan::Zero(), 2, 3, "difficulty 99"},
      {1, 1, -TimeSpan::FromDays(2'000'000), 1, 1, "far ahead"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    QuestAdventure& adv = Open(Record(c.ago, c.multi, c.difficulty));
    EXPECT_EQ(adv.timeMulti, c.wantMulti) << c.logged;
    EXPECT_EQ(adv.difficulty, c.wantDifficulty) << c.logged;
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    EXPECT_LE(adv.startTime, game_.Clock().Now());
    // The longest this place can take is 8 minutes at multiplier 5, so no mended record may show
    // more than 40.
    EXPECT_LE(adv.RemainTime(), TimeSpan::FromMinutes(8 * 5));
  }
  // Even a start at the calendar's end reads without leaving it.
  QuestAdventure& late = Open(Record(TimeSpan::Zero()));
  // Set after Init, so the mending does not touch it. Adding 8 minutes to a start one minute
  // before the last date would overflow; the end stops at the last date instead.
  late.startTime = engine::DateTime::MaxValue() - TimeSpan::FromMinutes(1);
  EXPECT_EQ(late.EndTime(), engine::DateTime::MaxValue());
  EXPECT_GT(late.RemainTime(), TimeSpan::FromDays(365));
  Tick();
  EXPECT_FALSE(late.IsComplete.Value());

  // A clock moved back a few hours only lengthens the adventure.
  QuestAdventure& behind = Open(Record(-TimeSpan::FromHours(3)));
  // A start slightly ahead is kept as it is: three hours until it begins plus the 8 minutes make
  // 188.
  EXPECT_EQ(behind.RemainTime(), TimeSpan::FromMinutes(3 * 60 + 8));

  engine::LogCapture log;
  engine::GameObject& view = game_.Scene().Instantiate(QuestAdventureTemplate());
  // Calls Init directly, because Open expects it to succeed.
  EXPECT_FALSE(
      view.GetComponent<QuestAdventure>()->Init(AdventureData(nullptr, game_.Clock().Now(), 1, 1)));
  EXPECT_TRUE(log.Contains("without a place"));
}

// A record made from the view alone keeps its start; one made with a time takes that as the start
// and copies the rest, which suits a new attempt with the same settings.
TEST_F(QuestAdventureTest, ItsRecordCopiesPlaceLengthAndDifficulty) {
  QuestAdventure& adv = Open(Record(TimeSpan::FromMinutes(2), 3, 2));
  const AdventureData saved(adv);
  EXPECT_EQ(saved.place, adv.place);
  EXPECT_EQ(saved.startTime, adv.startTime);
  EXPECT_EQ(saved.timeMulti, 3);
  EXPECT_EQ(saved.difficulty, 2);
  const AdventureData retry(adv, game_.Clock().Now());
  EXPECT_EQ(retry.startTime, game_.Clock().Now());
  EXPECT_EQ(retry.timeMulti, 3);
  EXPECT_EQ(retry.difficulty, 2);
}

TEST_F(QuestAdventureTest, ButtonsHandOverToTheQuestMap) {
  QuestAdventure& adv = Open(Record(TimeSpan::Zero()));
  // Open does not put this record in the store here, so it is saved by hand to let the test see
  // when it is removed.
  SaveMgr::Instance()->SaveQuestAdventure(Record(TimeSpan::Zero()));
  ASSERT_TRUE(SaveMgr::Instance()->Exists(SaveMgr::ADVENTURE));
  EXPECT_TRUE(adv.skipBtn->Click());
  EXPECT_EQ(screen_->skipped, 1);
  // Stopping asks first; cancelling keeps everything.
  EXPECT_TRUE(adv.stopBtn->Click());
  EXPECT_EQ(game_.LabelText("Canvas/NortifyMgr/confirmPanel/card/desc"), "冒険を中止しますか?");
  EXPECT_TRUE(game_.Tap("Canvas/NortifyMgr/confirmPanel/card/cancel"));
  EXPECT_EQ(screen_->destroyed, 0);
  EXPECT_TRUE(SaveMgr::Instance()->Exists(SaveMgr::ADVENTURE));
  EXPECT_TRUE(adv.stopBtn->Click());
  EXPECT_TRUE(game_.Tap("Canvas/NortifyMgr/confirmPanel/card/ok"));
  EXPECT_EQ(screen_->destroyed, 1);
  EXPECT_FALSE(SaveMgr::Instance()->Exists(SaveMgr::ADVENTURE));

  QuestAdventure& done = Open(Record(TimeSpan::FromHours(1)));
  EXPECT_TRUE(done.finishBtn->Click());
  EXPECT_EQ(screen_->finished, 1);
  // Hidden at the end of the run: out of sight and out of reach.
  done.ChangeVisible(false);
  EXPECT_EQ(engine::CanvasGroup::EffectiveAlpha(done.GetGameObject()), 0.0f);
  // The object stays active while hidden, so the click itself has to be refused; the final count
  // of 2 confirms that this one was not passed on.
  EXPECT_FALSE(done.finishBtn->Click());
  done.ChangeVisible(true);
  EXPECT_EQ(engine::CanvasGroup::EffectiveAlpha(done.GetGameObject()), 1.0f);
  EXPECT_TRUE(done.finishBtn->Click());
  EXPECT_EQ(screen_->finished, 2);
}

TEST_F(QuestAdventureTest, ItTakesThePartyOfTheMomentInPartyOrder) {
  PartyMgr& party = *GameMgr::Instance()->partyMgr;
  ASSERT_GE(party.players.size(), 3u);
  // Everyone leaves first, so only the two positions set below count. Position 1 goes to the third
  // player and 4 to the first: the party follows positions, not the list, and the gap between them
  // adds no empty entry.
  for (auto& p : party.players) p->RemoveParty();
  party.players[2]->SetPosition(1);
  party.players[0]->SetPosition(4);
  QuestAdventure& adv = Open(Record(TimeSpan::Zero()));
  EXPECT_EQ(adv.players,
            (std::vector<std::shared_ptr<Player>>{party.players[2], party.players[0]}));
}

TEST_F(QuestAdventureTest, BaseRewardsComeFromThePlacesUnreducedLength) {
  // The shortcut is on to show that it is ignored: 8 / 10 * (3 + 5) = 6.4 gives 6 and 8 / 10 * (9
  // + 5) = 11.2 gives 11, whereas 7 minutes would give 5 and 9.
  Db().placeUnlocks[FOREST_SHORTCUT - 1].unlocked = true;
  // 8 minutes, enemy levels 3, 6, 9: 8 / 10 × (L + 5).
  EXPECT_EQ(Open(Record(TimeSpan::Zero(), 1, 1)).Exp(), 6);
  EXPECT_EQ(Open(Record(TimeSpan::Zero(), 1, 3)).Exp(), 11);
  EXPECT_EQ(Open(Record(TimeSpan::Zero(), 3, 3)).Money(), 8);
}

// Whole days drop out, so 25 hours read as 01:00:00, and fractions of a second are cut off, not
// rounded: 86399.9 s stays at 23:59:59.
TEST_F(QuestAdventureTest, FormatsTheTimeOfDayPart) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  for (const Case& c :
       {Case{TimeSpan::Zero(), "00:00:00"}, Case{TimeSpan::FromSeconds(3723), "01:02:03"},
        Case{TimeSpan::FromHours(25), "01:00:00"},
        Case{TimeSpan::FromSeconds(86399.9), "23:59:59"}}) {
    EXPECT_EQ(QuestAdventure::FormatRemainTime(c.span), c.text);
  }
}

// Each further step adds less: 0.8, 0.7, 0.6, then 0.5. The multiplier is written directly to
// reach 0 and 6, which Init would have mended; both fall back to 1.0.
TEST_F(QuestAdventureTest, LongerAdventuresYieldLessThanInProportion) {
  QuestAdventure& adv = Open(Record(TimeSpan::Zero()));
  const std::pair<int32_t, float> cases[] = {{0, 1.0f}, {1, 1.0f}, {2, 1.8f}, {3, 2.5f},
                                             {4, 3.1f}, {5, 3.6f}, {6, 1.0f}};
  for (auto [multi, val] : cases) {
    adv.timeMulti = multi;
    EXPECT_EQ(adv.TimeMultiVal(), val) << multi;
  }
}

// Place 4 has a treasure map unlock (id 19, rare chests +10).
TEST_F(QuestAdventureTest, ChestAttemptsGrowWithTheLengthAndRareOnesWithTheTreasureMap) {
  // A copy, so the counts can change without touching the database. The record takes its address,
  // so it has to stay in scope while the views are used.
  Place place = *Db().FindPlace(4);
  // Without trap attempts, the scripted values go to the chests alone.
  place.maxEventNum = 0;
  place.maxTreasureNum = 3;
  struct Case {
    int32_t multi;
    size_t attempts;
  };
  // The attempts are the maximum times the length's value, truncated: 3 * 1.8 = 5.4 gives 5 and 3
  // * 2.5 = 7.5 gives 7.
  for (const Case& c : {Case{1, 3}, Case{2, 5}, Case{3, 7}}) {
    engine::RandomScript script;
    // Each attempt takes two values: 0.0 makes the chest appear and 1.0 keeps it ordinary. An
    // empty queue afterwards shows that no attempt was left out.
    for (size_t i = 0; i < c.attempts; ++i) script.Values({0.0f, 1.0f});
    QuestAdventure& adv = Open(Record(&place, TimeSpan::Zero(), c.multi));
    EXPECT_EQ(adv.events.size(), c.attempts) << c.multi;
    EXPECT_EQ(script.PendingValues(), 0u);
  }

  struct Rare {
    bool map;
    float draw;
    bool rare;
  };
  // A chest is rare when the draw is below 0.05, or below 0.15 with the map, so a draw equal to
  // the limit gives an ordinary one.
  for (const Rare& c : {Rare{false, 0.049f, true}, Rare{false, 0.05f, false},
                        Rare{true, 0.149f, true}, Rare{true, 0.15f, false}}) {
    Db().placeUnlocks[18].unlocked = c.map;
    place.maxTreasureNum = 1;
    engine::RandomScript script;
    // The first value makes the chest appear, the second decides whether it is rare.
    script.Values({0.099f, c.draw});
    QuestAdventure& adv = Open(Record(&place, TimeSpan::Zero()));
    ASSERT_EQ(adv.events.size(), 1u);
    auto* chest = dynamic_cast<TreasureEvent*>(adv.events[0].get());
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->IsRare(), c.rare) << c.map << " " << c.draw;
  }
}

TEST_F(QuestAdventureTest, TrapsComeFirstAndEveryEventBelongsToAWave) {
  Place place = *Db().FindPlace(4);
  place.maxEventNum = 4;
  place.maxTreasureNum = 1;
  {
    engine::RandomScript script;
    // Four trap attempts come first: 0.69 and 0.0 succeed, 0.71 and 1.0 do not, which fits a
    // chance of 0.7. The last two values give one ordinary chest, making three events.
    script.Values({0.69f, 0.71f, 0.0f, 1.0f, 0.0f, 1.0f});
    QuestAdventure& adv = Open(Record(&place, TimeSpan::Zero()));
    ASSERT_EQ(adv.events.size(), 3u);
    EXPECT_NE(dynamic_cast<TrapEvent*>(adv.events[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TrapEvent*>(adv.events[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<TreasureEvent*>(adv.events[2].get()), nullptr);
  }
  place.maxEventNum = 200;
  QuestAdventure& adv = Open(Record(&place, TimeSpan::Zero()));
  std::set<int32_t> waves;
  for (const auto& e : adv.events) {
    waves.insert(e->waveNum);
    EXPECT_EQ(e->players, adv.players);
  }
  std::set<int32_t> all;
  for (int32_t w = 1; w <= place.wave; ++w) all.insert(w);
  EXPECT_EQ(waves, all);
  // 200 attempts at 0.7 give about 140 traps, plus at most one chest. The draws are not scripted
  // here, so the margin of 25 is close to four standard deviations.
  EXPECT_NEAR(static_cast<double>(adv.events.size()), 140.0, 25.0);
}

// Four waves at difficulty 2 (level 4); ordinary enemies "n1" (image 10) and
// "d1" (image 11), the boss "m1" with image 7.
class WavesTest : public QuestAdventureTest {
 protected:
  WavesTest() {
    place = *Db().FindPlace(1);
    place.wave = 4;
    place.enemyKind = 0;
    // Images and kinds run in parallel: the first image belongs to the first kind, the second to
    // the second. The arrays are static so that they outlive the constructor, as place is used
    // long after it.
    static constexpr int32_t IMAGES[] = {10, 11};
    place.enemyImgs = IMAGES;
    place.bossId = "m1";
    place.bossImg = 7;
    static constexpr int32_t LEVELS[] = {2, 4, 6};
    place.elvs = LEVELS;
  }

  // Opens a new view on each call, so changes to place made beforehand take effect. Difficulty 2
  // selects the second entry of elvs, level 4.
  std::deque<std::vector<std::shared_ptr<Character>>> Waves() {
    return Open(Record(&place, TimeSpan::Zero(), 1, 2)).GenEnemies();
  }

  // Throws when the index is out of range or the character is not an Enemy, which fails the test
  // instead of reading something wrong.
  static const Enemy& At(const std::vector<std::shared_ptr<Character>>& wave, size_t i) {
    return dynamic_cast<const Enemy&>(*wave.at(i));
  }

  Place place;
};

// Only the last wave depends on the boss type; the others have three ordinary enemies. A boss
// comes on top of the ordinary ones, so BOSS_4ENEMY makes 5, and the unlisted value 9 yields a
// boss with three.
TEST_F(WavesTest, TheLastWaveFollowsTheBossType) {
  using B = Place::BossType;
  struct Case {
    B type;
    size_t size;
    bool boss;
  };
  const Case cases[] = {{B::NOBOSS_3ENEMY, 3, false}, {B::NOBOSS_5ENEMY, 5, false},
                        {B::BOSS_OONLY, 1, true},     {B::BOSS_2ENEMY, 3, true},
                        {B::BOSS_4ENEMY, 5, true},    {static_cast<B>(9), 4, true}};
  for (const Case& c : cases) {
    place.bossType = c.type;
    const auto waves = Waves();
    ASSERT_EQ(waves.size(), 4u);
    for (size_t w = 0; w < 3; ++w) EXPECT_EQ(waves[w].size(), 3u);
    const auto& last = waves.back();
    ASSERT_EQ(last.size(), c.size) << static_cast<int>(c.type);
    for (const auto& wave : waves) {
      for (size_t i = 0; i < wave.size(); ++i) {
        const Enemy& e = At(wave, i);
        // Positions and names are numbered from 1 within each wave, the boss included.
        EXPECT_EQ(e.position, static_cast<int32_t>(i + 1));
        EXPECT_EQ(e.lv, 4);
        EXPECT_EQ(e.name, "敵" + std::to_string(i + 1));
        // Waves are compared by address, so only the first enemy of the last wave can be the boss.
        const bool boss = c.boss && &wave == &last && i == 0;
        if (boss) {
          EXPECT_EQ(e.enemyKind->kind, "m1");
          EXPECT_EQ(e.img, 7);
        } else {
          EXPECT_EQ(e.img, e.enemyKind->kind == "n1" ? 10 : 11) << e.enemyKind->kind;
          EXPECT_TRUE(e.enemyKind->kind == "n1" || e.enemyKind->kind == "d1");
        }
      }
    }
  }
}

// Positions still start at 1 without the boss. BOSS_2ENEMY keeps its two ordinary enemies, while
// BOSS_OONLY gets one ordinary enemy so that the wave is not empty.
TEST_F(WavesTest, AMissingBossIsLoggedAndTheOrdinaryEnemiesMoveUp) {
  place.bossId = {};
  for (auto [type, size] : {std::pair{Place::BossType::BOSS_2ENEMY, size_t{2}},
                            std::pair{Place::BossType::BOSS_OONLY, size_t{1}}}) {
    place.bossType = type;
    engine::LogCapture log;
    const auto waves = Waves();
    EXPECT_TRUE(log.Contains("not found bossId:1"));
    const auto& last = waves.back();
    ASSERT_EQ(last.size(), size);
    for (size_t i = 0; i < last.size(); ++i) {
      EXPECT_EQ(At(last, i).position, static_cast<int32_t>(i + 1));
      EXPECT_NE(At(last, i).enemyKind->kind, "m1");
    }
  }
}

TEST_F(WavesTest, AnEnemyWithoutImageOrKindIsReplacedByTheFirstKind) {
  place.bossType = Place::BossType::BOSS_OONLY;
  static constexpr int32_t ONE_IMAGE[] = {10};
  // Two kinds but one image, so the second kind has none to go with it.
  place.enemyImgs = ONE_IMAGE;
  place.bossId = "zz";
  // With two waves, the first is ordinary and the second is the boss wave, whose "zz" matches no
  // kind.
  place.wave = 2;
  engine::LogCapture log;
  engine::RandomScript script;
  // The first wave: the second kind, which has no image, then twice the first.
  script.Ints({1, 0, 0});
  const auto waves = Waves();
  EXPECT_EQ(At(waves[0], 0).enemyKind->kind, "n1");
  // The replacement has image 0, unlike an enemy drawn as the first kind, which gets that kind's
  // image 10.
  EXPECT_EQ(At(waves[0], 0).img, 0);
  EXPECT_EQ(At(waves[0], 1).img, 10);
  EXPECT_EQ(At(waves[1], 0).enemyKind->kind, "n1");
  EXPECT_EQ(At(waves[1], 0).img, 0);
  // One error for the enemy without an image and one for the unknown boss.
  EXPECT_EQ(log.Count("ERROR:notfound imgid or kind"), 2);
}

// The list holds exactly as many finds as asked for, with no null among them, and asking for 0
// gives an empty list.
TEST_F(QuestAdventureTest, FindingsAreEquipmentOfThePlace) {
  QuestAdventure& adv = Open(Record(TimeSpan::Zero()));
  const auto found = adv.GenFindings(3);
  ASSERT_EQ(found.size(), 3u);
  for (const auto& e : found) EXPECT_NE(e, nullptr);
  EXPECT_TRUE(adv.GenFindings(0).empty());
}

}  // namespace
}  // namespace tabiji
