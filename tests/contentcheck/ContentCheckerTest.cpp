#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "contentcheck/ContentChecker.h"

namespace tabiji {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

const std::filesystem::path FIXTURES = TABIJI_TEST_FIXTURES_DIR;
const std::filesystem::path CLEAN = FIXTURES / "content-clean";
const std::filesystem::path BROKEN = FIXTURES / "content-broken";

// The fixtures are small: their own row counts (the skill sheet with a gap at
// ID_6, as the shipped one has gaps), two places of rank 1.
ContentRules FixtureRules() {
  ContentRules rules;
  rules.rows = {{"AffixDB", {{1, 5}}},    {"EnemyDB", {{1, 4}}},        {"EquipmentDB", {{1, 16}}},
                {"GatherDB", {{1, 1}}},   {"HireDB", {{1, 2}}},         {"IngredientDB", {{1, 6}}},
                {"JobDB", {{1, 6}}},      {"LvDB", {{1, 3}}},           {"PlaceDB", {{1, 2}}},
                {"PlaceLvDB", {{1, 10}}}, {"PlayerNameDB", {{1, 2}}},   {"RecipeDB", {{1, 8}}},
                {"ShopDB", {{1, 2}}},     {"SkillDB", {{1, 5}, {7, 7}}}};
  rules.placeIds = {1, 2};
  rules.finalPlaceName = "嘆きの間";
  return rules;
}

std::vector<std::string> Lines(const std::vector<ContentViolation>& violations) {
  std::vector<std::string> lines;
  for (const ContentViolation& v : violations) lines.push_back(v.ToString());
  return lines;
}

// The clean fixture meets every rule; its unused rows (which the database skips)
// hold unknown words, broken stat strings and mismatched lists, and count for nothing.
TEST(ContentCheckerTest, CleanFixturePasses) {
  EXPECT_THAT(Lines(ContentChecker::Check(CLEAN, FixtureRules())), IsEmpty());
  EXPECT_THAT(
      Lines(ContentChecker::CheckWithSprites(CLEAN, CLEAN / "sprites.json", FixtureRules())),
      IsEmpty());
}

// The broken fixture is the clean one with one fault per check (and the faults
// that follow from it); each shows up as exactly these lines.
TEST(ContentCheckerTest, BrokenFixtureReportsEveryFault) {
  const std::vector<std::string> expected = {
      // Shape of the files and conversion of the cells.
      "PlayerNameDB header: columns \"_uid _nam\", expected \"_uid _name\"",
      "GatherDB ID_1: 6 cells, expected 5 (the row name and 4 columns)",
      "PlayerNameDB: 0 rows, expected 2",
      "PlayerNameDB ID_1..ID_2: rows missing",
      "LvDB ID_2: row name repeated",
      "LvDB ID_3: row missing",
      "SkillDB ID_2: out of order: it comes after ID_3",
      "SkillDB ID_6: not a row name of the sheet",
      "SkillDB ID_7: row missing",
      "SkillDB ID_2 _cd: Failed To Convert _cd string: 3秒 to float",
      "EnemyDB ID_1 _skillIds: Failed To Convert _skillIds string: x to int",
      // Ids that must be unique, and ids that must exist.
      "AffixDB ID_5 _uid: 4 is already used by ID_4",
      "EnemyDB ID_1 _skillIds: no skill 0",
      "EnemyDB ID_2 _skillIds: no skills",
      "SkillDB ID_4 _jobId: no job 4",
      "SkillDB ID_5 _jobId: no job 6",
      "JobDB ID_4 _uid: no skill has _jobId 7",
      "JobDB ID_5 _uid: no skill has _jobId 5",
      "HireDB ID_1 _jobIds: no job 9",
      "HireDB ID_2 _jobIds: no jobs",
      "RecipeDB ID_4 _targetId: no template 99",
      "RecipeDB ID_5 _targetId: no template 11",
      "ShopDB ID_1 _equipId: no template 99",
      "RecipeDB ID_7 _smithId: no smith unlock opens smithy 12",
      // Words and stat strings the code knows; parallel lists.
      "SkillDB ID_3 _target: \"enemy\" is not a target word",
      "SkillDB ID_4 _valBase: \"int\" is not a scaling word",
      "SkillDB ID_5 _statusType: \"defense\" is not a stat key",
      "JobDB ID_1 _effectLvs: 1 entries, but _effects has 2",
      "JobDB ID_2 _effects: \"atk 10\" is not a stat string (a lowercase key and a signed number)",
      "JobDB ID_3 _effects: \"power\" is not a stat key",
      "JobDB ID_4 _equipKinds: \"lite\" is not an equipment kind",
      "EquipmentDB ID_2 _effect: \"atkk\" is not a stat key",
      "EquipmentDB ID_15 _category: \"swrod\" is not an equipment category",
      "AffixDB ID_3 _category: \"power\" is not a stat key",
      "RecipeDB ID_1 _ingNums: 1 entries, but _ings has 2",
      // The level table.
      "LvDB ID_1 _totalExp: 5, the first level needs 0",
      "LvDB ID_2 _totalExp: 5 does not rise above 5 of ID_1",
      // Enemies of places, enemy levels.
      "EnemyDB _kind: no enemy kind \"n1\"",
      "PlaceDB ID_1 _eType: group 0 needs the enemy kind \"n1\"",
      "PlaceDB ID_1 _eImage: 1 entries, but group 0 has 2 kinds",
      "PlaceDB ID_1 _elvs: 2 entries, at least 3 needed (one per difficulty)",
      "PlaceDB ID_2 _eType: 7 is not an enemy group (0 to 5)",
      "PlaceDB ID_2 _bossType: 9 is not a boss type (0 to 4)",
      "PlaceDB ID_2 _bossKind: empty, but boss type 9 has a boss",
      "PlaceDB ID_2 _elvs: level 4 is outside the level table (1 to 3)",
      // Materials named by recipes and gathering spots.
      "RecipeDB ID_2 _ings: \"wq\" is not a material kind",
      "RecipeDB ID_3 _ings: no rank 1 material of kind \"ha\"",
      "GatherDB ID_1 _ingredients: no rank 1 material of kind \"ha\", gathered at place 1",
      "GatherDB ID_1 _ingredients: \"xx\" is not a material kind",
      // Unlocks.
      "PlaceLvDB ID_1 _val: no place 3",
      "PlaceLvDB ID_3 _val: no recipe of smithy 11",
      "PlaceLvDB ID_4 _kind: \"aexpp\" is not an unlock kind",
      "PlaceLvDB ID_4 _openUid: no unlock 99 of place 1",
      "PlaceLvDB ID_5 _val: no shop 7",
      "PlaceLvDB ID_7 _placeId: no place 99",
      "PlaceLvDB ID_8 _openUid: the prerequisites run in a circle; it can never be bought",
      "PlaceLvDB ID_9 _openUid: the prerequisites run in a circle; it can never be bought",
      // The map and its pace.
      "PlaceDB ID_1 _timeMin: 15 minutes at the first place, at most 10",
      "PlaceLvDB _point: the unlocks of place 1 cost 107 points, more than 30 (30 won adventures "
      "at difficulty 1)",
      "PlaceDB ID_2 _rank: 2, expected 1 for place 2",
      "PlaceDB ID_2 _name: \"終わり\", the last place is \"嘆きの間\"",
      "PlaceDB ID_2 _uid: place 2 is opened by no place unlock of an earlier place",
      // What every rank needs (place 2's hire and shop now count for rank 2).
      "PlaceLvDB _kind: rank 1 has no hire unlock",
      "PlaceLvDB _kind: rank 1 has no shop unlock",
      "IngredientDB _rarity: rank 1 has no material of rarity 3",
      "EquipmentDB _category: no ordinary acc of item level 1",
      "EquipmentDB _rare: no unique template of item level 1",
      "AffixDB _rarity: no affix of grade 5",
      // Values the game cannot play.
      "AffixDB ID_5 _rarity: 0 is not an affix grade (1 to 5)",
      "SkillDB ID_1 _cd: 0 seconds, a cooldown must be above 0",
      "PlaceDB ID_2 _wave: 0 waves, at least 1",
      "PlaceDB ID_2 _timeMin: 0 minutes, at least 1",
      // A new game.
      "JobDB _uid: no job 4 (first party)",
      "EquipmentDB _uid: no template 11 (starting equipment)",
      "RecipeDB _uid: no recipe 26 (always open)",
      "IngredientDB _category: no rank 1 material of kind \"g2\" (starting material)",
      // The sprite map.
      "SpriteMap: Sprite map " + (BROKEN / "sprites.json").string() +
          ": enemies/1 is not an object; drawn blank",
      "SpriteMap equips: no entry 13 (equipment category 13)",
      "SpriteMap jobs: no entry 4 (JobDB ID_5 _imgId)",
      "SpriteMap skillTypes: no such list",
  };
  EXPECT_THAT(
      Lines(ContentChecker::CheckWithSprites(BROKEN, BROKEN / "sprites.json", FixtureRules())),
      UnorderedElementsAreArray(expected));
}

// The places must be the rules' ids, in order; the last of them carries the final name.
TEST(ContentCheckerTest, PlacesFollowTheRules) {
  struct Case {
    std::vector<int32_t> placeIds;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{1, 3}, {"PlaceDB ID_2 _uid: 2, expected 3"}},
      {{1},
       {"PlaceDB: 2 places, expected 1",
        "PlaceDB ID_1 _name: \"草原\", the last place is \"嘆きの間\""}},
  };
  for (const Case& c : cases) {
    ContentRules rules = FixtureRules();
    rules.placeIds = c.placeIds;
    EXPECT_THAT(Lines(ContentChecker::Check(CLEAN, rules)), UnorderedElementsAreArray(c.expected))
        << "places " << c.placeIds.size();
  }
}

// A folder without the sheets reports each of them, and the checks still run.
TEST(ContentCheckerTest, MissingSheetsAreReported) {
  const std::filesystem::path folder = FIXTURES / "no-such-content";
  const std::vector<std::string> lines = Lines(ContentChecker::Check(folder, FixtureRules()));
  for (const auto& [table, rows] : FixtureRules().rows) {
    const std::string line = table + ": cannot read " + (folder / (table + ".tsv")).string() +
                             ": No such file or directory";
    EXPECT_THAT(lines, ::testing::Contains(line));
  }
  EXPECT_THAT(lines, ::testing::Contains("EnemyDB _kind: no enemy kind \"n1\""));
}

}  // namespace
}  // namespace tabiji
