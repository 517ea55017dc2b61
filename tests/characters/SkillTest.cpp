/*
 * Checks how a Skill is built from a table row and how it describes itself. Row supplies a plain
 * single-target skill and the tests then change a few cells, so a failure points at one column.
 * The constructor turns words into enum values and, when a status type is given, builds a
 * StatusEffectBase; in these tests a duration above 0 makes that effect active and 0 makes it
 * passive. The same data then yields two texts, one for display and one for development.
 */
#include <gtest/gtest.h>

#include "characters/Skill.h"
#include "characters/StatusEffectBase.h"
#include "data/sheet/SkillDB.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

// The defaults give a skill that hits one target, depends on str and has no status effect, so a
// test names just the cells it cares about.
SkillDBRow Row(int32_t val, float cd = 1.5f, std::string_view statusType = "", int32_t buffVal = 0,
               int32_t buffTime = 0) {
  SkillDBRow row;
  row._uid = 7;
  row._jobId = 2;
  row._lv = 5;
  row._name = "斬撃";
  row._target = "one";
  row._val = val;
  row._valBase = "str";
  row._cd = cd;
  row._statusType = statusType;
  row._buffVal = buffVal;
  row._buffTime = buffTime;
  return row;
}

TEST(SkillTest, BuiltFromItsRow) {
  SkillDBRow row = Row(120, 2.5f);
  row._once = true;
  const Skill skill(row);
  EXPECT_EQ(skill.id, 7);
  EXPECT_EQ(skill.jobId, 2);
  EXPECT_EQ(skill.learnLv, 5);
  EXPECT_EQ(skill.name, "斬撃");
  EXPECT_EQ(skill.val, 120);
  EXPECT_FLOAT_EQ(skill.cd, 2.5f);
  EXPECT_TRUE(skill.once);
  EXPECT_EQ(skill.valBase, Skill::ValBase::STR);
  EXPECT_EQ(skill.target, Skill::Target::One);
  EXPECT_FALSE(skill.statusEffectBase.has_value());
}

TEST(SkillTest, ValBaseAndTargetWordsWithTheirFallbacks) {
  // The word for INT is mag, and int itself is not known. Matching is exact in case, so Str falls
  // back to NONE.
  const std::pair<const char*, Skill::ValBase> valBases[] = {
      {"str", Skill::ValBase::STR},  {"mag", Skill::ValBase::INT},  {"all", Skill::ValBase::ALL},
      {"int", Skill::ValBase::NONE}, {"Str", Skill::ValBase::NONE}, {"", Skill::ValBase::NONE},
  };
  for (const auto& [text, expected] : valBases) {
    SkillDBRow row = Row(100);
    row._valBase = text;
    EXPECT_EQ(Skill(row).valBase, expected) << text;
  }
  // Likewise self is the word for Me, while me is not known. The fallback here is One, so a
  // mistyped target still leaves the skill with a target.
  const std::pair<const char*, Skill::Target> targets[] = {
      {"all", Skill::Target::All},   {"self", Skill::Target::Me}, {"us", Skill::Target::Us},
      {"heal", Skill::Target::Heal}, {"me", Skill::Target::One},  {"All", Skill::Target::One},
      {"", Skill::Target::One},
  };
  for (const auto& [text, expected] : targets) {
    SkillDBRow row = Row(100);
    row._target = text;
    EXPECT_EQ(Skill(row).target, expected) << text;
  }
}

TEST(SkillTest, StatusEffectFromTheRow) {
  const Skill active(Row(100, 1.0f, "def", 30, 10));
  ASSERT_TRUE(active.statusEffectBase.has_value());
  EXPECT_EQ(active.statusEffectBase->effectType, "def");
  EXPECT_EQ(active.statusEffectBase->val, 30);
  EXPECT_EQ(active.statusEffectBase->affectTime, 10);
  // The type def sends the value into defMod, a percentage, and not into the flat def.
  EXPECT_EQ(active.statusEffectBase->status.defMod, 30);
  EXPECT_TRUE(active.HaveActiveStatusEffect());
  EXPECT_FALSE(active.IsPassive());

  // Duration 0 is what turns an effect into a passive one.
  const Skill passive(Row(100, 1.0f, "exp", 10, 0));
  EXPECT_TRUE(passive.IsPassive());
  EXPECT_FALSE(passive.HaveActiveStatusEffect());

  const Skill none(Row(100));
  EXPECT_FALSE(none.IsPassive());
  EXPECT_FALSE(none.HaveActiveStatusEffect());
}

TEST(SkillTest, UnknownStatusTypeKeepsAnEmptyEffectAndLogs) {
  engine::LogCapture capture;
  const Skill skill(Row(100, 1.0f, "power", 5, 3));
  ASSERT_TRUE(skill.statusEffectBase.has_value());
  EXPECT_EQ(skill.statusEffectBase->status, Status());
  EXPECT_EQ(capture.Count("Not found effect:power"), 1);
  // The duration of 3 is enough to make the effect active, so code that finds an active effect may
  // still meet a Status of zeros.
  EXPECT_TRUE(skill.HaveActiveStatusEffect());
}

// The sign of val picks the kind: negative heals, 0 does no damage. Dmg divides by 100 and keeps
// the sign, so -50 gives -0.5.
TEST(SkillTest, DamageHealAndNoDamage) {
  const Skill heal(Row(-50));
  EXPECT_TRUE(heal.IsHeal());
  EXPECT_FALSE(heal.IsNoDamage());
  EXPECT_FLOAT_EQ(heal.Dmg(), -0.5f);

  const Skill none(Row(0));
  EXPECT_TRUE(none.IsNoDamage());
  EXPECT_FALSE(none.IsHeal());

  EXPECT_FLOAT_EQ(Skill(Row(150)).Dmg(), 1.5f);
}

TEST(SkillTest, GradeBoundaries) {
  // Upper limits are inclusive: 60 is still E and 61 is D. A healing value is negative, so -50
  // lands in E.
  const std::pair<int32_t, const char*> cases[] = {
      {-50, "E"}, {60, "E"},  {61, "D"},  {80, "D"},  {81, "C"},  {100, "C"},
      {101, "B"}, {140, "B"}, {141, "A"}, {180, "A"}, {181, "S"}, {1000, "S"},
  };
  for (const auto& [val, grade] : cases) EXPECT_EQ(Skill::Grade(val), grade) << val;
}

TEST(SkillTest, Descriptions) {
  SkillDBRow full = Row(120, 3.0f, "def", 30, 10);
  full._valBase = "mag";
  full._once = true;
  full._target = "all";
  SkillDBRow passiveUs = Row(0, 0.8f, "atk", 10, 0);
  passiveUs._target = "us";
  SkillDBRow heal = Row(-50, 1.25f);
  heal._target = "heal";
  heal._valBase = "all";

  // Parts that do not apply are left out: 威力 is missing at val 0, 回数 needs once, and 対象 shows the
  // same word for all and us. 依存 appears for mag, but not for str or for all. An effect adds a
  // line break and its own text, even with 0 seconds.
  const std::pair<SkillDBRow, const char*> cases[] = {
      {Row(100), "<style=m1>[頻度]</style> 1.5秒 <style=m1>[威力]</style> C "},
      {full,
       "<style=m1>[頻度]</style> 3秒 <style=m1>[威力]</style> B <style=m1>[依存]</style> 魔攻 "
       "<style=m1>[回数]</style> 1 <style=m1>[対象]</style> 全体 \n<style=m1>[付与]</style> "
       "<style=\"m1\">防御</style> 30% 10秒"},
      {passiveUs,
       "<style=m1>[頻度]</style> 0.8秒 <style=m1>[対象]</style> 全体 \n<style=m1>[付与]</style> "
       "<style=\"m1\">物攻</style> 10% 0秒"},
      {heal, "<style=m1>[頻度]</style> 1.25秒 <style=m1>[威力]</style> E "},
  };
  for (const auto& [row, text] : cases) EXPECT_EQ(Skill(row).ToString("d"), text);
}

TEST(SkillTest, DevelopmentText) {
  SkillDBRow heal = Row(-50);
  heal._target = "heal";
  // Without a format, and with x below, the development text comes out instead of the display text
  // chosen by d. Val is the result of Dmg, not the raw -50.
  EXPECT_EQ(Skill(heal).ToString(), "Target:Heal Val:-0.5\nHaveStatusEffectFalse");

  SkillDBRow buff = Row(120, 1.0f, "atk", 10, 5);
  buff._target = "all";
  EXPECT_EQ(Skill(buff).ToString("x"), "Target:All Val:1.2\nHaveStatusEffectTrue");
  // A passive effect is not an active one.
  EXPECT_EQ(Skill(Row(100, 1.0f, "atk", 10, 0)).ToString(),
            "Target:One Val:1\nHaveStatusEffectFalse");
}

TEST(SkillTest, FloatTextIsShortWithSevenDigitsAtMost) {
  // The float 0.1f is not exactly 0.1: with nine digits it would read 0.100000001. Stopping at
  // seven digits hides such tails, and trailing zeros are dropped.
  const std::pair<float, const char*> cases[] = {
      {2.0f, "2"},     {0.1f, "0.1"},   {1.25f, "1.25"}, {0.3333333f, "0.3333333"},
      {-0.5f, "-0.5"}, {12.5f, "12.5"}, {0.0f, "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Skill::FormatFloat(value), text) << text;
}

TEST(StatusEffectBaseTest, SetsTheOneNamedField) {
  const StatusEffectBase taunt("taunt", 1, 5);
  Status expected;
  expected.taunt = 1;
  // Comparing the whole Status also shows that no other field was touched.
  EXPECT_EQ(taunt.status, expected);
  EXPECT_EQ(taunt.effectType, "taunt");
  EXPECT_EQ(taunt.val, 1);
  EXPECT_EQ(taunt.affectTime, 5);
}

}  // namespace
}  // namespace tabiji
