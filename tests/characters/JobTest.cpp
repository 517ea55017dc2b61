/*
 * Checks how a job is built from its table row and the list of all skills, and what it unlocks by
 * level. Building copies the plain fields, turns equipment words into categories, picks the job's
 * own skills and pairs each effect with a level. The level queries then filter those lists without
 * reordering them.
 */
#include <gtest/gtest.h>

#include "characters/Job.h"
#include "characters/Skill.h"
#include "data/sheet/JobDB.h"
#include "data/sheet/SkillDB.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

using C = Item::Category;

// The row views the lists (and their texts): they must outlive it.
JobDBRow Row(std::span<const std::string_view> equipKinds = {},
             std::span<const std::string_view> effects = {},
             std::span<const int32_t> effectLvs = {}) {
  // The numbers all differ, so a field filled from the wrong column shows up.
  JobDBRow row;
  row._uid = 3;
  row._rank = 2;
  row._imgId = 11;
  row._name = "戦士";
  row._expMulti = 4;
  row._damageEffectId = 6;
  row._equipKinds = equipKinds;
  row._effects = effects;
  row._effectLvs = effectLvs;
  return row;
}

// Only the id, the job and the level matter here; a skill belongs to the job under test when jobId
// is 3.
Skill MakeSkill(int32_t id, int32_t jobId, int32_t lv) {
  SkillDBRow row;
  row._uid = id;
  row._jobId = jobId;
  row._lv = lv;
  return Skill(row);
}

TEST(JobTest, BuiltFromItsRow) {
  const Job job(Row(), {});
  EXPECT_EQ(job.id, 3);
  EXPECT_EQ(job.rank, 2);
  EXPECT_EQ(job.imageId, 11);
  EXPECT_EQ(job.name, "戦士");
  EXPECT_EQ(job.damageEffectId, 6);
  // The table's multiplier is not used.
  EXPECT_EQ(job.expMulti, 1);
  EXPECT_EQ(job.rarity, 0);
  EXPECT_EQ(job.GetSprite(), (engine::SpriteRef{"jobs", 11}));
  // Equip:1 matches the single category acc, which a job has even when its row lists no equipment.
  EXPECT_EQ(job.ToString(), "戦士 Equip:1 ExpMulti:1");
}

TEST(JobTest, EquipKindsGiveCategoriesThenAcc) {
  // "heavy" and "light" each open up into four armour categories, while a weapon word gives one.
  // The word "acc" adds nothing itself, so acc appears once, at the end.
  const std::pair<std::vector<std::string_view>, std::vector<C>> cases[] = {
      {{}, {C::acc}},
      {{"sword", "heavy"}, {C::sword, C::shield, C::helm, C::armor, C::boots, C::acc}},
      {{"light", "katana"}, {C::grove, C::hat, C::cloth, C::shoes, C::katana, C::acc}},
      {{"axe", "mace", "staff"}, {C::axe, C::mace, C::staff, C::acc}},
      // Unknown words (a capital letter, a kind the game has no group for) add nothing.
      {{"Sword", "bow", "acc", ""}, {C::acc}},
  };
  for (const auto& [kinds, expected] : cases) {
    EXPECT_EQ(Job(Row(kinds), {}).equippableCategory, expected);
  }
}

// The level plays no part: c at level 10 stays ahead of d at level 5. The job holds pointers to
// the caller's skills, so those have to outlive it.
TEST(JobTest, TakesOnlyItsOwnSkillsInTableOrder) {
  const Skill a = MakeSkill(1, 3, 1), b = MakeSkill(2, 4, 1), c = MakeSkill(3, 3, 10);
  const Skill d = MakeSkill(4, 3, 5);
  const std::vector<const Skill*> all{&a, &b, &c, &d};
  const Job job(Row(), all);
  EXPECT_EQ(job.skills, (std::vector<const Skill*>{&a, &c, &d}));
}

// A skill is enabled from its own level on. At level 5 the result is a and c with b skipped
// between them, so the search must not stop at the first skill that is too high.
TEST(JobTest, EnableSkillsByLevel) {
  const Skill a = MakeSkill(1, 3, 1), b = MakeSkill(2, 3, 10), c = MakeSkill(3, 3, 5);
  const std::vector<const Skill*> all{&a, &b, &c};
  const Job job(Row(), all);
  const std::pair<int32_t, std::vector<const Skill*>> cases[] = {
      {0, {}}, {1, {&a}}, {5, {&a, &c}}, {9, {&a, &c}}, {10, {&a, &b, &c}}, {99, {&a, &b, &c}},
  };
  for (const auto& [lv, expected] : cases) EXPECT_EQ(job.EnableSkills(lv), expected) << lv;
}

// Each effect text is a word and an amount, paired with the level at the same index: "atk10" needs
// level 10 and "hp5" level 1. At level 10 atk still comes first, although hp was unlocked earlier.
TEST(JobTest, EnableStatusEffectsByLevelInRowOrder) {
  const std::string_view effects[] = {"atk10", "hp5", "evade3"};
  const int32_t levels[] = {10, 1, 10};
  const Job job(Row({}, effects, levels), {});
  Status atk, hp, evade;
  atk.atkMod = 10;
  hp.hpMod = 5;
  evade.evade = 3;
  const std::pair<int32_t, std::vector<Status>> cases[] = {
      {0, {}},
      {1, {hp}},
      {9, {hp}},
      {10, {atk, hp, evade}},
  };
  for (const auto& [lv, expected] : cases) EXPECT_EQ(job.EnableStatusEffects(lv), expected) << lv;
}

TEST(JobTest, AnEffectWithoutALevelIsLoggedAndLeftOut) {
  // Created before the job, because the message is logged while the job is being built.
  engine::LogCapture capture;
  const std::string_view effects[] = {"atk10", "def5"};
  const int32_t levels[] = {1};
  const Job job(Row({}, effects, levels), {});
  // "atk10" takes the only level, 1. "def5" has none at its index, so it is dropped rather than
  // given a default level.
  ASSERT_EQ(job.statusEffectDict.size(), 1u);
  EXPECT_EQ(job.statusEffectDict[0].first.atkMod, 10);
  EXPECT_EQ(job.statusEffectDict[0].second, 1);
  EXPECT_EQ(capture.Count("No level for job effect:def5"), 1);
}

}  // namespace
}  // namespace tabiji
