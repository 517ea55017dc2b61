/*
 * Builds a Place from one hand-made sheet row and checks what it derives: its fields, the
 * shortened clear time, the condition for buying an unlock, the enemy kinds, the enemy power and
 * the point balance. Row supplies the shared baseline, and a test then overwrites the public field
 * it is about. Unlock and Pointers prepare the unlock lists, which the methods under test receive
 * as arguments, so no game has to be running here.
 */
#include <gtest/gtest.h>

#include "characters/Attribute.h"
#include "data/sheet/PlaceDB.h"
#include "data/sheet/PlaceLvDB.h"
#include "engine/Log.h"
#include "town/Place.h"
#include "town/PlaceUnlock.h"

namespace tabiji {
namespace {

PlaceDBRow Row() {
  // Static storage lets both arrays outlive this call, so the returned row stays valid even where
  // it only refers to them.
  static constexpr int32_t ENEMY_IMAGES[] = {1, 2};
  static constexpr int32_t ENEMY_LEVELS[] = {1, 5, 10};
  PlaceDBRow row;
  row._uid = 4;
  // Differs from _uid on purpose: the check for id 4 shows that a place takes its id from _uid and
  // not from here.
  row._localId = 99;
  row._rank = 2;
  row._imgId = 5;
  row._name = "静かな森";
  row._timeMin = 60;
  row._wave = 3;
  row._eType = 1;
  row._eImage = ENEMY_IMAGES;
  row._bossType = 3;
  row._bossImg = 7;
  row._bossKind = "b1";
  row._elvs = ENEMY_LEVELS;
  row._eventLv = 6;
  row._eventType = 4;
  row._eventNum = 8;
  row._treasureNum = 9;
  row._bgm = 2;
  return row;
}

// An openId of 0, the default, means that no other unlock has to be bought first.
PlaceUnlock Unlock(int32_t id, int32_t placeId, PlaceUnlock::Kind kind, int32_t val, bool unlocked,
                   int32_t openId = 0) {
  PlaceUnlock u(kind, val, "");
  u.id = id;
  u.placeId = placeId;
  u.unlocked = unlocked;
  u.openId = openId;
  return u;
}

// The pointers lead into the caller's vector, which must outlive them and must not grow meanwhile.
std::vector<const PlaceUnlock*> Pointers(const std::vector<PlaceUnlock>& unlocks) {
  std::vector<const PlaceUnlock*> pointers;
  for (const PlaceUnlock& u : unlocks) pointers.push_back(&u);
  return pointers;
}

TEST(PlaceTest, BuiltFromItsRow) {
  const Place place(Row());
  EXPECT_EQ(place.point, 0);
  EXPECT_EQ(place.id, 4);
  EXPECT_EQ(place.imageId, 5);
  EXPECT_EQ(place.name, "静かな森");
  EXPECT_EQ(place.rank, 2);
  EXPECT_EQ(place.wave, 3);
  EXPECT_EQ(place.clearMin, 60);
  EXPECT_EQ(std::vector<int32_t>(place.elvs.begin(), place.elvs.end()),
            (std::vector<int32_t>{1, 5, 10}));
  EXPECT_EQ(place.enemyKind, 1);
  EXPECT_EQ(std::vector<int32_t>(place.enemyImgs.begin(), place.enemyImgs.end()),
            (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(place.bossId, "b1");
  EXPECT_EQ(place.bossType, Place::BossType::BOSS_2ENEMY);
  EXPECT_EQ(place.bossImg, 7);
  EXPECT_EQ(place.bgmId, 2);
  EXPECT_EQ(place.trapLv, 6);
  EXPECT_EQ(place.eventType, Place::EventType::HELL);
  EXPECT_EQ(place.maxTreasureNum, 9);
  EXPECT_EQ(place.maxEventNum, 8);
  EXPECT_EQ(place.GetSprite(), (engine::SpriteRef{"placeBgs", 5}));
  // The argument has no influence here; the name comes back as it is.
  EXPECT_EQ(place.ToString("anything"), "静かな森");

  PlaceDBRow easy = Row();
  easy._eventType = 1;
  EXPECT_EQ(Place(easy).eventType, Place::EventType::EASY);
}

// The length is divided by 1 plus the summed bonuses, and the fraction is dropped. Unlocks add
// their percentage and each advTimeLv adds 0.1, so 20 % and 30 % together give 60 / 1.5 = 40.
TEST(PlaceTest, FixedClearMin) {
  using K = PlaceUnlock::Kind;
  struct Case {
    int32_t clearMin;
    std::vector<PlaceUnlock> unlocks;
    int32_t advTimeLv;
    int32_t expected;
  };
  const Case cases[] = {
      {60, {}, 0, 60},
      {7, {}, 0, 7},
      {60, {Unlock(1, 4, K::AdvTime, 20, true)}, 1, 46},  // 60 / 1.3
      {60, {Unlock(1, 4, K::AdvTime, 20, true), Unlock(2, 4, K::AdvTime, 30, true)}, 0, 40},
      // Locked, other kinds and other places' unlocks do not count.
      {60,
       {Unlock(1, 4, K::AdvTime, 20, false), Unlock(2, 4, K::AdvExp, 50, true),
        Unlock(3, 5, K::AdvTime, 50, true)},
       0,
       60},
      {100, {}, 5, 66},  // 100 / 1.5
      // Single precision: 1 + 0.2 is just above 1.2, so 60 / it falls just short of 50.
      {60, {}, 2, 49},
      // A bonus of -100 % or less (a damaged row) keeps the base length.
      {60, {Unlock(1, 4, K::AdvTime, -100, true)}, 0, 60},
  };
  for (const Case& c : cases) {
    Place place(Row());
    // Only the length changes; the id stays 4, which is what makes the unlock of place 5 a foreign
    // one.
    place.clearMin = c.clearMin;
    EXPECT_EQ(place.FixedClearMin(Pointers(c.unlocks), c.advTimeLv), c.expected)
        << c.clearMin << " lv " << c.advTimeLv;
  }
}

// A positive openId must name an unlocked entry of the same place: 11 is still locked, 12 belongs
// to place 5 and 99 is not in the list. Zero and negative values ask for nothing.
TEST(PlaceTest, IsEnableInvest) {
  using K = PlaceUnlock::Kind;
  const std::vector<PlaceUnlock> unlocks = {
      Unlock(10, 4, K::Shop, 1, true), Unlock(11, 4, K::Gather, 1, false),
      Unlock(12, 5, K::Hire, 1, true),  // same id space, another place
  };
  const Place place(Row());
  const std::pair<int32_t, bool> cases[] = {
      {0, true}, {-1, true}, {10, true}, {11, false}, {12, false}, {99, false},
  };
  for (const auto& [openId, expected] : cases) {
    const PlaceUnlock pu = Unlock(20, 4, K::Drop, 1, false, openId);
    EXPECT_EQ(place.IsEnableInvest(pu, Pointers(unlocks)), expected) << openId;
  }
}

TEST(PlaceTest, EnemyKinds) {
  Place place(Row());
  const std::pair<int32_t, std::vector<std::string>> cases[] = {
      {0, {"n1", "d1"}},       {1, {"n1", "n2", "p1"}}, {2, {"n1", "p2", "d2"}},
      {3, {"n2", "p2", "d2"}}, {4, {"p2", "d3"}},       {5, {"n3", "p3"}},
  };
  for (const auto& [kind, expected] : cases) {
    place.enemyKind = kind;
    EXPECT_EQ(place.GetEnemyKinds(), expected);
  }
  // The nearest values on either side of the valid range 0 to 5 give an empty list and a log line.
  for (int32_t kind : {-1, 6}) {
    engine::LogCapture capture;
    place.enemyKind = kind;
    EXPECT_TRUE(place.GetEnemyKinds().empty());
    EXPECT_TRUE(capture.Contains("Not found enemy kinds:" + std::to_string(kind)));
  }
}

// The result has one power per entry of elvs, in the same order, and hp counts at half its value.
TEST(PlaceTest, CalcAverageEnemyPower) {
  Place place(Row());
  // str 5 and vit 5 double the level curve: atk 2 lv, hp 8 lv, matk lv, def 2 lv,
  // so the power is 2 lv + 4 lv + lv + 2 lv = 9 lv. Agility and luck do not count.
  const Attribute kind(5, 0, 5, 9, 9);
  EXPECT_EQ(place.CalcAverageEnemyPower(kind), (std::vector<int32_t>{9, 45, 90}));
  // vit 1 at level 3: hp (0.2 + 1) * 3 * 2 = 7.2 → 7, doubled 14 (power 7); atk 3, matk 3, def 6.
  static constexpr int32_t LEVEL_3[] = {3};
  place.elvs = LEVEL_3;
  // The parts add up to 3 + 7 + 3 + 6 = 19.
  EXPECT_EQ(place.CalcAverageEnemyPower(Attribute(0, 0, 1, 0, 0)), (std::vector<int32_t>{19}));
  place.elvs = {};
  EXPECT_TRUE(place.CalcAverageEnemyPower(kind).empty());
}

TEST(PlaceTest, Points) {
  Place place(Row());
  place.point = 5;
  // Holding exactly the price is enough.
  EXPECT_TRUE(place.HavePoint(5));
  EXPECT_FALSE(place.HavePoint(6));
  place.UsePoint(5);
  EXPECT_EQ(place.point, 0);
  EXPECT_FALSE(place.HavePoint(1));
}

}  // namespace
}  // namespace tabiji
