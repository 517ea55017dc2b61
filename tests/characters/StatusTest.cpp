/*
 * Pins down the arithmetic and the texts of Status: parsing entries such as "atk10", summing,
 * applying percentages, clamping, generating values from attributes and a level, and describing
 * the result. Status keeps flat values and percentages in separate fields; parsing writes raw
 * numbers, and limits take effect later, when an accessor is called. Many expected values depend
 * on single precision and on truncation toward zero, so a change of number type or rounding shows
 * up here. Results beyond 32 bits are expected to stop at the limit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "characters/Attribute.h"
#include "characters/Status.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

using Field = int32_t Status::*;

// Sets one field through a member pointer and leaves the rest at zero. Comparing against such a
// value also catches a write to the wrong field.
Status With(Field f, int32_t v) {
  Status s;
  s.*f = v;
  return s;
}

// DivideStatusAndVal takes a single string as well as a list. Two bare literals in braces could
// also be read as the iterator pair of one std::string, so the list type is spelled out here.
std::vector<std::string> Entries(std::initializer_list<const char*> list) {
  return std::vector<std::string>(list.begin(), list.end());
}

TEST(StatusTest, ConstructorsSetOnlyTheirFields) {
  const Status empty;
  // Summing nothing gives the same zeros as the default constructor.
  EXPECT_EQ(empty, Status::Sum({}));
  EXPECT_EQ(empty.hp, 0);
  EXPECT_EQ(empty.trapEvade, 0);
  EXPECT_TRUE(empty.skills.empty());

  Status expected;
  expected.hp = 10;
  expected.atk = 20;
  expected.matk = 30;
  expected.def = 40;
  expected.speed = 50;
  EXPECT_EQ(Status(10, 20, 30, 40, 50), expected);

  Status base = With(&Status::evade, 5);
  // The evade value set beforehand must survive, because SetBase writes the four base values and
  // does not reset the rest.
  base.SetBase(1, 2, 3, 4);
  Status afterBase = With(&Status::evade, 5);
  afterBase.hp = 1;
  afterBase.atk = 2;
  afterBase.matk = 3;
  afterBase.def = 4;
  EXPECT_EQ(base, afterBase);
}

TEST(StatusTest, EachKeySetsItsField) {
  const std::pair<const char*, Field> cases[] = {
      {"hp-20", &Status::hpMod},       {"atk-20", &Status::atkMod},
      {"matk-20", &Status::matkMod},   {"def-20", &Status::defMod},
      {"guardp-20", &Status::guard},   {"evade-20", &Status::evade},
      {"critp-20", &Status::critPer},  {"critd-20", &Status::critDmg},
      {"hit-20", &Status::hit},        {"cd-20", &Status::speed},
      {"taunt-20", &Status::taunt},    {"exp-20", &Status::exp},
      {"money-20", &Status::money},    {"open-20", &Status::openTreasure},
      {"trap-20", &Status::trapEvade},
  };
  engine::LogCapture capture;
  // Both routes must agree: parsing the whole entry, and setting the field from a key that is
  // already split off. Some keys differ from the field they set, such as cd for speed and open for
  // openTreasure.
  for (const auto& [entry, field] : cases) {
    EXPECT_EQ(Status::DivideStatusAndVal(std::string(entry)), With(field, -20)) << entry;
    Status direct;
    std::string key(entry);
    // Cuts the entry at the minus sign, which belongs to the number: "hp-20" becomes "hp".
    key.resize(key.find('-'));
    Status::ConvertStatusFromString(direct, key, -20);
    EXPECT_EQ(direct, With(field, -20)) << key;
  }
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(StatusTest, PercentKeysLeaveFlatValuesAlone) {
  const Status s = Status::DivideStatusAndVal("atk10");
  EXPECT_EQ(s.atkMod, 10);
  EXPECT_EQ(s.atk, 0);
  EXPECT_EQ(s.Atk(), 0);

  Status hurt = Status::DivideStatusAndVal("hp-20");
  // The flat value comes from elsewhere, and -20 percent of 100 leaves 80.
  hurt.hp = 100;
  EXPECT_EQ(hurt.Hp(), 80);
}

TEST(StatusTest, LaterEntryWinsButSumAdds) {
  // Parsing assigns, so the second entry replaces the first and 5 remains. Summing two Status
  // values adds them instead: 10 + 5 = 15.
  const Status parsed = Status::DivideStatusAndVal(Entries({"atk10", "atk5"}));
  EXPECT_EQ(parsed.atkMod, 5);
  EXPECT_EQ(Status::Sum({With(&Status::atkMod, 10), With(&Status::atkMod, 5)}).atkMod, 15);

  Status existing = With(&Status::hit, 7);
  Status::ConvertStatusFromString(existing, "hit", 3);
  // The same holds for a field that already has a value: 7 becomes 3, not 10.
  EXPECT_EQ(existing.hit, 3);
}

TEST(StatusTest, MalformedEntriesAreLoggedAndSkipped) {
  struct Case {
    std::vector<std::string> entries;
    std::string logged;
    Status expected;
  };
  // A bad entry leaves its field at zero and does not stop the ones after it. Keys consist of
  // lower-case letters, so "Atk10" is read from its second letter as tk. With "atk--5" the split
  // succeeds and the number fails, which is why that message quotes the complete list, joined by
  // commas, followed by the faulty number.
  const Case cases[] = {
      {Entries({"Atk10"}), "Not found effect:tk", Status()},
      {Entries({"atk"}), "regex not success", Status()},
      {Entries({"10"}), "regex not success", Status()},
      {Entries({"atk--5"}), "atk--5\nError:not a number: --5", Status()},
      {Entries({"atk--5", "hit3"}), "atk--5,hit3\nError:not a number: --5", With(&Status::hit, 3)},
      {Entries({"hit3", "atk2147483648"}),
       "hit3,atk2147483648\nError:value out of the 32-bit range: 2147483648",
       With(&Status::hit, 3)},
      {Entries({"atk-2147483649"}),
       "atk-2147483649\nError:value out of the 32-bit range: -2147483649", Status()},
      {Entries({"atk", "evade5", "xyz1"}), "Not found effect:xyz", With(&Status::evade, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries.front());
    // A fresh capture for each case keeps a message of an earlier case from satisfying the check.
    engine::LogCapture capture;
    EXPECT_EQ(Status::DivideStatusAndVal(c.entries), c.expected);
    EXPECT_TRUE(capture.Contains(c.logged));
  }
}

TEST(StatusTest, StatStringIsFoundAnywhereAndTakesInt32Limits) {
  engine::LogCapture capture;
  EXPECT_EQ(Status::DivideStatusAndVal(" hit12 "), With(&Status::hit, 12));
  EXPECT_EQ(Status::DivideStatusAndVal("hp2147483647"), With(&Status::hpMod, INT_MAX));
  EXPECT_EQ(Status::DivideStatusAndVal("hp-2147483648"), With(&Status::hpMod, INT_MIN));
  // Fourteen digits are fine as long as the value fits, so the range check must look at the number
  // and not at its length.
  EXPECT_EQ(Status::DivideStatusAndVal("hit00000000000012"), With(&Status::hit, 12));
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(StatusTest, SumAddsEveryFieldAndConcatenatesSkills) {
  // Skills are only carried as pointers here; these addresses are never dereferenced.
  static const int marks[3] = {};
  const Skill* s0 = reinterpret_cast<const Skill*>(&marks[0]);
  const Skill* s1 = reinterpret_cast<const Skill*>(&marks[1]);
  const Skill* s2 = reinterpret_cast<const Skill*>(&marks[2]);

  Status a(1, 2, 3, 4, 5);
  a.hpMod = 1;
  a.trapEvade = 2;
  a.skills = {s0, s1};
  Status b = With(&Status::trapEvade, 3);
  // Added to the 1 in a, this would pass the largest int32_t.
  b.hp = INT_MAX;
  b.skills = {s2};
  const Status total = Status::Sum({a, b});
  EXPECT_EQ(total.hp, INT_MAX);  // saturates instead of wrapping
  EXPECT_EQ(total.atk, 2);
  EXPECT_EQ(total.speed, 5);
  EXPECT_EQ(total.hpMod, 1);
  EXPECT_EQ(total.trapEvade, 5);
  // Skills keep the order of the arguments: first those of a, then those of b.
  EXPECT_EQ(total.skills, (std::vector<const Skill*>{s0, s1, s2}));
  EXPECT_EQ(a.skills.size(), 2u);
}

TEST(StatusTest, ModifiedValuesUseSinglePrecisionAndTruncateTowardZero) {
  struct Case {
    int32_t flat;
    int32_t mod;
    int32_t expected;
  };
  // The result is flat * (mod / 100 + 1) with the fraction cut off. For 7 and -150 the factor is
  // -0.5, giving -3.5 and then -3. For 100 and -99, double precision would give 1 instead of 0, so
  // switching the type changes results. Doubling INT_MAX or INT_MIN stays at that limit.
  const Case cases[] = {
      {100, -20, 80},          {7, 50, 10},  // 10.5
      {7, -150, -3},                         // -3.5 toward zero
      {100, -99, 0},                         // -0.99f + 1 lands just under 0.01 in single precision
      {INT_MAX, 100, INT_MAX}, {INT_MIN, 100, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flat << " " << c.mod);
    Status s;
    // The same numbers go into the four stats, which must share one formula.
    s.hp = s.atk = s.matk = s.def = c.flat;
    s.hpMod = s.atkMod = s.matkMod = s.defMod = c.mod;
    EXPECT_EQ(s.Hp(), c.expected);
    EXPECT_EQ(s.Atk(), c.expected);
    EXPECT_EQ(s.Matk(), c.expected);
    EXPECT_EQ(s.Def(), c.expected);
  }
}

TEST(StatusTest, AccessorsClamp) {
  struct Case {
    Field field;
    int32_t (Status::*accessor)() const;
    int32_t raw;
    int32_t expected;
  };
  // The ranges are 0 to 100 for guard and critPer, 0 to 70 for evade, 0 to 200 for critDmg, -999
  // to 999 for hit and -100 to 300 for speed. Hit and speed may be negative, while the others stop
  // at 0.
  const Case cases[] = {
      {&Status::guard, &Status::Guard, 150, 100},     {&Status::guard, &Status::Guard, -1, 0},
      {&Status::guard, &Status::Guard, 40, 40},       {&Status::evade, &Status::Evade, 90, 70},
      {&Status::evade, &Status::Evade, 70, 70},       {&Status::evade, &Status::Evade, -5, 0},
      {&Status::critPer, &Status::CritPer, 101, 100}, {&Status::critPer, &Status::CritPer, -3, 0},
      {&Status::critDmg, &Status::CritDmg, 250, 200}, {&Status::critDmg, &Status::CritDmg, -1, 0},
      {&Status::hit, &Status::Hit, 1000, 999},        {&Status::hit, &Status::Hit, -1000, -999},
      {&Status::speed, &Status::Speed, -150, -100},   {&Status::speed, &Status::Speed, 301, 300},
      {&Status::speed, &Status::Speed, -20, -20},
  };
  for (const Case& c : cases) {
    // The outer parentheses are required: a call binds tighter than .* does, so without them the
    // code would try to call the member pointer itself.
    EXPECT_EQ((With(c.field, c.raw).*c.accessor)(), c.expected) << c.raw;
  }
}

TEST(StatusTest, PowerUsesRawFlatFields) {
  Status s;
  s.hp = 7;
  s.atk = 3;
  s.def = 2;
  // Half of hp counts, rounded toward zero, plus the other flat values: 7 / 2 = 3, then 3 + 3 + 2
  // = 8. Percentages set below leave the result as it is.
  EXPECT_EQ(s.Power(), 8);
  s.hpMod = 100;
  s.atkMod = 50;
  EXPECT_EQ(s.Power(), 8);
  s.matk = 4;
  EXPECT_EQ(s.Power(), 12);
  // Toward zero also for negative hp: -7 / 2 gives -3, not -4.
  EXPECT_EQ(Status(-7, 0, 0, 0, 0).Power(), -3);
  EXPECT_EQ(Status(INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0).Power(), INT_MAX);
}

TEST(StatusTest, GenStatusForPlayerAndEnemy) {
  // The expected numbers fit 5 + 2 HP and 5 + 1 attack for a player at level 1. An enemy goes
  // without the 5 but has twice the HP growth, hence 4 and 1. The 9 in the last place affects none
  // of these values, and speed is twice the agi of 3.
  const Attribute attr(0, 0, 0, 3, 9);
  Status player;
  player.hp = 7;
  player.atk = 6;
  player.matk = 6;
  player.def = 2;
  player.speed = 6;
  EXPECT_EQ(Status::GenStatus(attr, 1, false), player);
  Status enemy;
  enemy.hp = 4;
  enemy.atk = 1;
  enemy.matk = 1;
  enemy.def = 2;
  enemy.speed = 6;
  EXPECT_EQ(Status::GenStatus(attr, 1, true), enemy);
}

TEST(StatusTest, GenStatusLevelCurve) {
  struct Case {
    Attribute attr;
    int32_t lv;
    bool isEnemy;
    int32_t hp, atk, matk, def;
  };
  // Reading the numbers: with 2 in the first place the factor is 1.4, and 5 + 63 gives the attack
  // of 68. With 8 in the second place the factor is 2.6, and the product just under 117 is cut to
  // 116, giving 121. At level 0 a player keeps the bare 5, while def, at twice the level, is 0.
  const Case cases[] = {
      // 1.2 * 3 = 3.6, doubled 7.2 -> 7
      {Attribute(0, 0, 1, 0, 0), 3, false, 12, 8, 8, 6},
      {Attribute(0, 0, 1, 0, 0), 3, true, 14, 3, 3, 6},
      // 1.4f * 45 rounds to 63 in single precision (62 in double); 2.6f * 45 falls under 117.
      {Attribute(2, 8, 8, 0, 0), 45, false, 238, 68, 121, 90},
      {Attribute(5, 5, 5, 5, 5), 0, false, 5, 5, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attr.ToString() << " lv " << c.lv << " " << c.isEnemy);
    const Status s = Status::GenStatus(c.attr, c.lv, c.isEnemy);
    EXPECT_EQ(s.hp, c.hp);
    EXPECT_EQ(s.atk, c.atk);
    EXPECT_EQ(s.matk, c.matk);
    EXPECT_EQ(s.def, c.def);
    // Speed depends on agi alone and does not grow with the level.
    EXPECT_EQ(s.speed, 2 * c.attr.agi);
  }
  // Intermediate products far beyond 32 bits must end at the limit rather than wrap to a negative
  // value.
  const Status huge = Status::GenStatus(Attribute(INT_MAX, 0, INT_MAX, INT_MAX, 0), INT_MAX, true);
  EXPECT_EQ(huge.hp, INT_MAX);
  EXPECT_EQ(huge.atk, INT_MAX);
  EXPECT_EQ(huge.def, INT_MAX);
  EXPECT_EQ(huge.speed, INT_MAX);
}

TEST(StatusTest, MultiplyBaseStatsTouchesOnlyFlatFields) {
  // 3 * 1.5 = 4.5 becomes 4 and 7 * 1.5 = 10.5 becomes 10. Speed keeps its 40, although the
  // constructor sets it along with the base values.
  Status s(10, 3, 5, 7, 40);
  s.evade = 5;
  s.MultiplyBaseStats(1.5f);
  Status expected(15, 4, 7, 10, 40);
  expected.evade = 5;
  EXPECT_EQ(s, expected);

  // Works on the values already cut by the first call: 15 gives -7.5 and then -7.
  s.MultiplyBaseStats(-0.5f);
  expected.hp = -7;
  expected.atk = -2;
  expected.matk = -3;
  expected.def = -5;
  EXPECT_EQ(s, expected);

  Status big(INT_MAX, 1, 1, 1, 0);
  big.MultiplyBaseStats(2.0f);
  EXPECT_EQ(big.hp, INT_MAX);
  // Casting NaN to an integer is undefined in C++, so it has to be caught before the cast; the
  // four values become 0.
  big.MultiplyBaseStats(std::nanf(""));
  EXPECT_EQ(big, Status());
}

TEST(StatusTest, ImageIdIsTheFirstNonZeroEffect) {
  // The position in this list is the image id. It differs from the order of the description, where
  // for example critPer comes before critDmg and hpMod before atkMod.
  const Field order[] = {
      &Status::atkMod, &Status::matkMod,   &Status::defMod,       &Status::guard,
      &Status::evade,  &Status::critDmg,   &Status::critPer,      &Status::speed,
      &Status::taunt,  &Status::hpMod,     &Status::hit,          &Status::money,
      &Status::exp,    &Status::trapEvade, &Status::openTreasure,
  };
  // Setting every field from i onward must still pick i.
  for (int i = 0; i < 15; ++i) {
    Status s;
    // A value of -1 makes sure that negative effects count as well, not just positive ones.
    for (int j = i; j < 15; ++j) s.*order[j] = -1;
    EXPECT_EQ(s.GetImageId(), i);
  }
  // An empty Status also returns 0, the id of atkMod, so 0 alone does not prove that an effect
  // exists.
  EXPECT_EQ(Status().GetImageId(), 0);
  // Flat values are ignored in the choice, so evade wins with id 4.
  Status flatAndEvade(5, 5, 5, 5, 0);
  flatAndEvade.evade = 1;
  EXPECT_EQ(flatAndEvade.GetImageId(), 4);
}

TEST(StatusTest, DescriptionSpeedThresholds) {
  // Speed is described in words, not numbers: nothing below 30, one word from 30 to 49 and a
  // stronger one from 50. A negative speed is not mentioned.
  const std::pair<int32_t, std::string> cases[] = {
      {-100, ""},
      {29, ""},
      {30, "<style=\"m1\">高速化</style> "},
      {49, "<style=\"m1\">高速化</style> "},
      {50, "<style=\"m1\">高速化+</style> "},
  };
  for (const auto& [speed, text] : cases) {
    EXPECT_EQ(With(&Status::speed, speed).ToString(), text) << speed;
  }
  EXPECT_EQ(Status().ToString(), "");
}

TEST(StatusTest, DescriptionListsEveryFieldInOrder) {
  // Most fields get different numbers, so that two swapped entries would show in the text.
  Status s(1, 2, 3, 4, 30);
  s.hpMod = -5;
  s.atkMod = 6;
  s.matkMod = 7;
  s.defMod = 8;
  s.guard = 9;
  s.evade = 10;
  s.critPer = 11;
  s.critDmg = 12;
  s.hit = 13;
  s.taunt = 1;
  s.exp = 14;
  s.money = 15;
  s.openTreasure = 1;
  s.trapEvade = 1;
  // The comparison is exact down to the spaces. Taunt and the two event bonuses appear without a
  // number, and no space follows taunt or trapEvade, while openTreasure at the end has one.
  EXPECT_EQ(s.ToString(),
            "<style=\"m1\">HP</style> 1 "
            "<style=\"m1\">物攻</style> 2 "
            "<style=\"m1\">魔攻</style> 3 "
            "<style=\"m1\">防御</style> 4 "
            "<style=\"m1\">HP</style> -5% "
            "<style=\"m1\">物攻</style> 6% "
            "<style=\"m1\">魔攻</style> 7% "
            "<style=\"m1\">防御</style> 8% "
            "<style=\"m1\">Guard</style> 9% "
            "<style=\"m1\">Evade</style> 10% "
            "<style=\"m1\">Crit%</style> 11% "
            "<style=\"m1\">CritDMG</style> 12% "
            "<style=\"m1\">Hit</style> 13% "
            "<style=\"m1\">高速化</style> "
            "<style=\"m1\">攻撃ひきつけ</style>"
            "<style=\"m1\">EXP</style> 14% "
            "<style=\"m1\">Money</style> 15% "
            "<style=\"m1\">ワナ解除+</style>"
            "<style=\"m1\">宝箱解錠+</style> ");
  // Raw values, not the clamped ones.
  EXPECT_EQ(With(&Status::evade, 90).ToString(), "<style=\"m1\">Evade</style> 90% ");
}

}  // namespace
}  // namespace tabiji
