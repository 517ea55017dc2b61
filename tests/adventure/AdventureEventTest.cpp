/*
 * Checks the rules of traps and chests without a scene: chance, difficulty, kinds, texts, who
 * tries and who gets hurt. Try() picks the member, decides the outcome and writes resultMsg;
 * ResultChangeStatus() then applies the harm, so tests call them in that order. Exact outcomes
 * come from a RandomScript, which hands out queued floats and integers in order, while ranges and
 * frequencies come from long seeded runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "adventure/TrapEvent.h"
#include "adventure/TreasureEvent.h"
#include "characters/Player.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace tabiji {
namespace {

using Party = std::vector<std::shared_ptr<Player>>;

// The members are made without a game database (no job); the capture keeps
// the lines that says from the output.
class AdventureEventTest : public ::testing::Test {
 protected:
  engine::LogCapture log_;
};

// A member with the given agility and magic (the event powers, luck 0) at `hp`.
std::shared_ptr<Player> Member(const char* name, int32_t agi, int32_t mag, int32_t hp = 100) {
  auto p = std::make_shared<Player>(Attribute(0, mag, 0, agi, 0), 0, name);
  // An hp of 0 makes a fallen member, who is passed over when someone has to try.
  p->SetCurrentHP(hp);
  return p;
}

// A trap whose difficulty and kind the test fixes, drawn for `party`.
TrapEvent Trap(TrapEvent::Kind kind, int32_t difficulty, Party party) {
  // EASY offers a single kind, so the constructor draws only a difficulty; both values are then
  // overwritten.
  TrapEvent trap(1, 1, Place::EventType::EASY, std::move(party));
  trap.kind = kind;
  trap.trapDifficulty = difficulty;
  return trap;
}

// The attempt succeeds when the draw is at most max(power / difficulty, 0.3). Power 5 against 10
// passes at 0.5 and fails at 0.51; power 0 against 10 still passes at 0.3. Difficulty 0 succeeds
// even with power 0, so the division must not decide that case.
TEST_F(AdventureEventTest, SuccessChanceIsPowerOverDifficultyAtLeastThirtyPercent) {
  struct Case {
    int32_t difficulty, power;
    float draw;
    bool success;
  };
  const Case cases[] = {
      {10, 10, 1.0f, true},  {10, 15, 1.0f, true}, {10, 5, 0.5f, true},
      {10, 5, 0.51f, false}, {10, 0, 0.3f, true},  {10, 0, 0.31f, false},
      {100, 1, 0.3f, true},  {0, 1, 1.0f, true},   {0, 0, 1.0f, true},
  };
  const Party party{Member("A", 1, 1)};
  TreasureEvent chest(1, 1, party, false);
  for (const Case& c : cases) {
    engine::RandomScript script;
    script.Values({c.draw});
    EXPECT_EQ(chest.IsSuccesss(c.difficulty, c.power), c.success)
        << c.difficulty << " " << c.power << " " << c.draw;
  }
}

TEST_F(AdventureEventTest, SeededAttemptsSucceedAtTheirChance) {
  engine::ScopedCryptoSeed seed(7);
  const Party party{Member("A", 1, 1)};
  TreasureEvent chest(1, 1, party, false);
  constexpr int N = 4000;
  int half = 0, floor = 0;
  for (int i = 0; i < N; ++i) {
    half += chest.IsSuccesss(10, 5) ? 1 : 0;
    floor += chest.IsSuccesss(10, 0) ? 1 : 0;
  }
  EXPECT_NEAR(half / static_cast<double>(N), 0.5, 0.04);
  EXPECT_NEAR(floor / static_cast<double>(N), 0.3, 0.04);
}

TEST_F(AdventureEventTest, DifficultyIsDrawnBetweenHalfAndThirteenTenthsOfTheLevel) {
  engine::ScopedCryptoSeed seed(3);
  engine::Random::InitState(11);
  std::set<int32_t> seen;
  for (int i = 0; i < 500; ++i) {
    seen.insert(TreasureEvent(1, 10, {}, false).trapDifficulty);
  }
  // For level 10 the bounds are 5 and 13 with the upper one left out, so 12 is the highest. 500
  // draws are enough to meet all eight values.
  EXPECT_EQ(seen, (std::set<int32_t>{5, 6, 7, 8, 9, 10, 11, 12}));
  // Level 1: both bounds truncate to 0 and the lower one is taken.
  EXPECT_EQ(TrapEvent(1, 1, Place::EventType::HELL, {}).trapDifficulty, 0);
}

TEST_F(AdventureEventTest, TrapKindsFollowThePlacesEventType) {
  using K = TrapEvent::Kind;
  EXPECT_EQ(TrapEvent::KindsFor(Place::EventType::EASY), std::vector<K>{K::NEEDLE});
  EXPECT_EQ(TrapEvent::KindsFor(Place::EventType::NORMAL), (std::vector<K>{K::NEEDLE, K::STONE}));
  EXPECT_EQ(TrapEvent::KindsFor(Place::EventType::HARD),
            (std::vector<K>{K::NEEDLE, K::STONE, K::CURSE}));
  EXPECT_EQ(TrapEvent::KindsFor(static_cast<Place::EventType>(7)),
            (std::vector<K>{K::NEEDLE, K::STONE, K::CURSE, K::BOMB}));

  // An easy place draws only the difficulty: no draw of a kind.
  engine::RandomScript script;
  script.Ints({4, 3});
  TrapEvent easy(1, 10, Place::EventType::EASY, {});
  EXPECT_EQ(easy.kind, K::NEEDLE);
  // The 4 went to the difficulty; the 3 is still queued because a single kind needs no choice.
  EXPECT_EQ(script.PendingInts(), 1u);
}

TEST_F(AdventureEventTest, FindTextsNameTheKindAndTheDifficulty) {
  engine::RandomScript script;
  // Used in order: 12 is the trap's difficulty, 1 picks the second kind of NORMAL (the stone), and
  // 7 and 9 are the difficulties of the two chests.
  script.Ints({12, 1, 7, 9});
  EXPECT_EQ(TrapEvent(1, 10, Place::EventType::NORMAL, {}).findMsg,
            "石のワナを発見 (必要解錠力:12)");
  EXPECT_EQ(TreasureEvent(1, 10, {}, true).findMsg, "レア宝箱を発見 (必要解錠力:7)");
  EXPECT_EQ(TreasureEvent(1, 10, {}, false).findMsg, "宝箱を発見 (必要解錠力:9)");
}

// A trap goes by agility: the fallen member's 20 is ignored, and of the two with 8 the earlier in
// the party tries.
TEST_F(AdventureEventTest, TheBestSuitedLivingMemberTries) {
  auto weak = Member("ヨワ", 2, 9);
  auto strongA = Member("ツヨ", 8, 0);
  auto strongB = Member("ツヨ2", 8, 0);
  auto fallen = Member("タオ", 20, 20, 0);
  TrapEvent trap = Trap(TrapEvent::Kind::NEEDLE, 100, {fallen, weak, strongA, strongB});
  engine::RandomScript script;
  script.Values({0.0f});
  EXPECT_TRUE(trap.Try());
  EXPECT_EQ(trap.tryPlayer, strongA);
  EXPECT_EQ(trap.resultMsg,
            "<color=\"orange\">ツヨ</color>が解錠<color=\"orange\">成功</color> "
            "解錠力:8(AGIとLUK依存)");

  // A chest goes to magic instead, and records nobody.
  TreasureEvent chest(1, 1, {fallen, strongA, weak}, false);
  // Power 9 against 100 leaves only the 30 percent floor, so the draw of 1.0 fails.
  chest.trapDifficulty = 100;
  script.Values({1.0f});
  EXPECT_FALSE(chest.Try());
  EXPECT_EQ(chest.tryPlayer, nullptr);
  EXPECT_EQ(chest.resultMsg,
            "<color=\"orange\">ヨワ</color>が解錠<color=\"yellow\">失敗</color> 解錠力:9 "
            "(INTとLUK依存)");
}

// The loss is truncated to whole points: 7 HP at 49 percent loses 3 and keeps 4, and 3 HP at 69
// percent loses 2 and keeps 1. As the percentage stays below 100, the loss is smaller than the HP,
// so at least 1 is left.
TEST_F(AdventureEventTest, AFailedTrapTakesAShareOfWhatIsLeftAndNeverKills) {
  struct Case {
    TrapEvent::Kind kind;
    int32_t hp, percent, left;
  };
  using K = TrapEvent::Kind;
  const Case cases[] = {
      {K::NEEDLE, 7, 49, 4}, {K::NEEDLE, 1, 49, 1}, {K::NEEDLE, 100, 20, 80},
      {K::CURSE, 3, 69, 1},  {K::CURSE, 2, 69, 1},
  };
  for (const Case& c : cases) {
    auto p = Member("A", 1, 0, c.hp);
    TrapEvent trap = Trap(c.kind, 1000, {p});
    // Queued after the trap is built, so the constructor's difficulty draw cannot take the damage
    // percentage.
    engine::RandomScript script;
    script.Values({1.0f}).Ints({c.percent});
    EXPECT_FALSE(trap.Try());
    EXPECT_EQ(trap.trapDamage, c.percent);
    trap.ResultChangeStatus();
    EXPECT_EQ(p->CurrentHP(), c.left) << c.hp << " " << c.percent;
  }
}

TEST_F(AdventureEventTest, StoneAndBombHurtEveryLivingMemberNeedleAndCurseOnlyTheOneWhoTried) {
  using K = TrapEvent::Kind;
  for (K kind : {K::NEEDLE, K::CURSE, K::STONE, K::BOMB}) {
    auto tried = Member("A", 5, 0, 100);
    auto other = Member("B", 1, 0, 50);
    auto fallen = Member("C", 9, 0, 0);
    TrapEvent trap = Trap(kind, 1000, {tried, other, fallen});
    engine::RandomScript script;
    script.Values({1.0f}).Ints({1000});  // clamped to the kind's highest damage
    trap.Try();
    trap.ResultChangeStatus();
    const bool everyone = kind == K::STONE || kind == K::BOMB;
    // The percentage is the kind's maximum, and each member loses a share of their own HP. For a
    // bomb it is 39: the first goes from 100 to 61, the second loses 19 of 50 and keeps 31.
    const int32_t pct = trap.trapDamage;
    EXPECT_EQ(tried->CurrentHP(), 100 - 100 * pct / 100);
    EXPECT_EQ(other->CurrentHP(), everyone ? 50 - 50 * pct / 100 : 50);
    EXPECT_EQ(fallen->CurrentHP(), 0);
    EXPECT_EQ(trap.resultMsg,
              "<color=\"orange\">A</color>が解錠<color=\"yellow\">失敗</color> "
              "ダメージ(%):" +
                  std::to_string(pct) + " 解錠力:5(AGIとLUK依存)");
  }
}

// About 70 percent of the 400 attempts fail at this difficulty, giving roughly 280 damage draws
// for at most 30 values, so both ends of each range turn up. Successful attempts are left out.
TEST_F(AdventureEventTest, TrapDamageRangesPerKind) {
  using K = TrapEvent::Kind;
  struct Case {
    K kind;
    int32_t low, high;
  };
  engine::ScopedCryptoSeed seed(5);
  for (const Case& c : {Case{K::NEEDLE, 20, 49}, Case{K::CURSE, 40, 69}, Case{K::STONE, 10, 19},
                        Case{K::BOMB, 30, 39}}) {
    std::set<int32_t> seen;
    for (int i = 0; i < 400; ++i) {
      TrapEvent trap = Trap(c.kind, 1000, {Member("A", 1, 0)});
      trap.Try();
      if (!trap.isSuccess) seen.insert(trap.trapDamage);
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
  }
}

TEST_F(AdventureEventTest, ASuccessfulTrapAndEveryChestLeaveThePartyAlone) {
  auto p = Member("A", 10, 10, 40);
  TrapEvent trap = Trap(TrapEvent::Kind::BOMB, 1, {p});
  TreasureEvent chest(1, 1, {p}, false);
  chest.trapDifficulty = 1000;
  engine::RandomScript script;
  // Both events draw from one script, so the trap has to try first to get the 0.0 and the chest
  // second to get the 1.0.
  script.Values({0.0f, 1.0f});
  EXPECT_TRUE(trap.Try());
  EXPECT_FALSE(chest.Try());
  trap.ResultChangeStatus();
  chest.ResultChangeStatus();
  EXPECT_EQ(p->CurrentHP(), 40);
}

// Difficulty 0 succeeds for anyone who tries, so the failure here can only come from having nobody
// to try. Applying the result must then cope with no chosen member.
TEST_F(AdventureEventTest, NobodyStandingFailsWithoutHarm) {
  auto fallen = Member("A", 10, 10, 0);
  TrapEvent trap = Trap(TrapEvent::Kind::NEEDLE, 0, {fallen});
  EXPECT_FALSE(trap.Try());
  trap.ResultChangeStatus();
  EXPECT_EQ(fallen->CurrentHP(), 0);
}

}  // namespace
}  // namespace tabiji
