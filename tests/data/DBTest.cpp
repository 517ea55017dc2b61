/*
 * Builds the game database from a few hand-written sheet rows and checks the records, lookups,
 * level sums, recipes, place rules and random drops that come out of it. The fixture puts the
 * tables on an inactive object, adds the database component last and then activates the object,
 * which turns the rows into records. Rows must therefore be in before activation. Tests then read
 * through the database pointer, and the captured log shows which lookups fell back.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "data/DB.h"
#include "data/sheet/AffixDB.h"
#include "data/sheet/EnemyDB.h"
#include "data/sheet/EquipmentDB.h"
#include "data/sheet/GatherDB.h"
#include "data/sheet/HireDB.h"
#include "data/sheet/IngredientDB.h"
#include "data/sheet/JobDB.h"
#include "data/sheet/LvDB.h"
#include "data/sheet/PlaceDB.h"
#include "data/sheet/PlaceLvDB.h"
#include "data/sheet/PlayerNameDB.h"
#include "data/sheet/RecipeDB.h"
#include "data/sheet/ShopDB.h"
#include "data/sheet/SkillDB.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "items/Equip.h"

namespace tabiji {
namespace {

// A small database: each Add call appends one row (row name first, then cells).
class DBTest : public ::testing::Test {
 protected:
  // The table component is created on its first row, so tables appear in the order of the calls.
  template <class Table>
  void Add(std::initializer_list<std::string> cells) {
    Table* table = tables_->GetComponent<Table>();
    if (table == nullptr) table = &tables_->AddComponent<Table>();
    // The row name comes from the rows already there: the first row of a table is ID_1, the second
    // ID_2. It is independent of the id in the cells.
    std::vector<std::string> input{"ID_" + std::to_string(table->Rows.size() + 1)};
    input.insert(input.end(), cells);
    table->AddRowGeneric(input);
  }

  void SetUp() override {
    tables_ = &scene_.CreateObject("DB");
    tables_->SetActive(false);  // the database initialises once the rows are in
    // The second cell is the total experience a level needs, so levels 1, 2 and 3 start at 0, 10
    // and 30. The level tests count on these numbers.
    Add<LvDB>({"1", "0"});
    Add<LvDB>({"2", "10"});
    Add<LvDB>({"3", "30"});
    // The second cell is the job the skill belongs to: skills 1 and 3 go to job 1, and skill 2 to
    // job 2.
    Add<SkillDB>({"1", "1", "1", "斬る", "one", "100", "str", "2", "false", "", "0", "0"});
    Add<SkillDB>({"2", "2", "1", "祈る", "heal", "-50", "mag", "3", "false", "", "0", "0"});
    Add<SkillDB>({"3", "1", "5", "構え", "self", "0", "", "4", "false", "def", "30", "5"});
    // Lists inside a cell pair up by position: atk10 belongs to level 1 and hp5 to level 5.
    Add<JobDB>({"1", "1", "0", "剣士", "1", "0", "sword|heavy", "atk10|hp5", "1,5"});
    Add<JobDB>({"9", "1", "0", "", "1", "0", "", "", ""});  // unused row
    Add<JobDB>({"2", "1", "1", "僧侶", "1", "0", "mace|light", "matk3", "1"});
    Add<AffixDB>({"1", "1", "atk", "5"});
    Add<AffixDB>({"2", "2", "def", "10"});
    // With the two rows above, each grade from 1 to 5 has exactly one affix, whose id equals its
    // grade. A drawn grade therefore settles which affix comes out.
    for (int grade = 3; grade <= 5; ++grade) {
      Add<AffixDB>({std::to_string(grade), std::to_string(grade), "hp", "20"});
    }
    Add<EquipmentDB>({"1", "1", "木の剣", "sword", "false", "0", "3", "0", "0", ""});
    Add<EquipmentDB>({"2", "1", "", "sword", "false", "0", "0", "0", "0", ""});  // unused
    Add<EquipmentDB>({"3", "1", "布の服", "cloth", "false", "5", "0", "0", "1", ""});
    Add<EquipmentDB>({"4", "2", "鉄の剣", "sword", "false", "0", "8", "0", "0", ""});
    Add<EnemyDB>({"7", "", "1", "1", "1", "1", ""});  // unused
    // Skill 99 does not exist, on purpose: it must resolve to the first skill instead of
    // shortening the list.
    Add<EnemyDB>({"8", "n1", "10", "1", "2", "1,99", ""});
    Add<PlaceDB>({"0", "0", "1", "0", "未使用", "5", "1", "0", "0", "0", "0", "", "1,2,3", "1", "1",
                  "1", "1", "0"});
    Add<PlaceDB>({"1", "1", "1", "0", "はじまりの森", "5", "3", "0", "0", "0", "0", "n1", "1,3,5",
                  "1", "1", "2", "2", "1"});
    Add<PlaceLvDB>({"0", "1", "0", "1", "x", "x", "smith", "1"});
    Add<PlaceLvDB>({"-1", "1", "0", "1", "x", "x", "smith", "1"});
    // The {0} in the description is filled from the last cell, so this row reads "4番の鍛冶屋".
    Add<PlaceLvDB>({"1", "1", "0", "3", "鍛冶屋", "{0}番の鍛冶屋", "smith", "4"});
    Add<PlaceLvDB>({"2", "1", "1", "5", "近道", "{0}%短縮", "atime", "20"});
    // Job 77 is unknown and must resolve to the first job, as the lookup tests expect.
    Add<HireDB>({"1", "1", "酒場", "100", "3", "2,77"});
    Add<ShopDB>({"1", "1", "武器屋", "4", "", "0", "50"});
    // This ware names equipment 0, which does not exist. The shop keeps the entry with a null
    // equip, so code that lists wares has to expect one.
    Add<ShopDB>({"1", "1", "空き", "0", "", "0", "0"});
    Add<GatherDB>({"1", "3", "0", "wp|g1|nonsense"});
    Add<IngredientDB>({"1", "1", "1", "銅", "wp", "0"});
    Add<IngredientDB>({"2", "1", "1", "草", "g1", "1"});
    Add<IngredientDB>({"3", "2", "1", "鉄", "wp", "2"});
    Add<RecipeDB>({"1", "1", "0", "1", "wp|g1", "3,2"});
    Add<RecipeDB>({"2", "1", "0", "0", "wp", "1"});       // unused
    // The third cell ties this recipe to smithy 4, so it stays hidden until that place level is
    // unlocked; a 0 there means no smithy is needed.
    Add<RecipeDB>({"3", "1", "4", "4", "la|wp", "7,4"});  // first kind missing
    Add<RecipeDB>({"26", "2", "0", "3", "wp", "1"});
    Add<PlayerNameDB>({"1", "ユウ"});
    // Added last and while the object is inactive, so that nothing is built until activation, when
    // all the rows are present.
    db_ = &tables_->AddComponent<DB>();
    tables_->SetActive(true);
    ASSERT_EQ(DB::Instance(), db_);
  }

  engine::Scene scene_;
  engine::GameObject* tables_ = nullptr;
  DB* db_ = nullptr;
  engine::LogCapture log_;
};

TEST_F(DBTest, UnusedRowsAreSkippedAndTheRestKeptInSheetOrder) {
  ASSERT_EQ(db_->FindAllJob().size(), 2u);
  EXPECT_EQ(db_->FindAllJob()[1].name, "僧侶");
  EXPECT_EQ(db_->equipBases.size(), 3u);
  ASSERT_EQ(db_->AllEnemyKinds().size(), 1u);
  // The argument is an index into the list: 0 finds the enemy whose id is 8.
  EXPECT_EQ(db_->FindEnemyKindById(0)->id, 8);  // a position, not the id
  ASSERT_EQ(db_->places.size(), 1u);
  EXPECT_EQ(db_->places[0].id, 1);
  // Four rows went in. Those with the ids 0 and -1 are dropped and the other two remain.
  ASSERT_EQ(db_->placeUnlocks.size(), 2u);
  EXPECT_EQ(db_->placeUnlocks[0].desc, "4番の鍛冶屋");
  ASSERT_EQ(db_->recipes.size(), 3u);
  EXPECT_EQ(db_->playerNameList, std::vector<std::string_view>{"ユウ"});
  EXPECT_EQ(db_->FindSkillsByJob(db_->FindAllJob()[0]).size(), 2u);
}

// Records view the text their tables keep: rows added to a table later move the
// rows, not that text, so every record reads as it did.
TEST_F(DBTest, RecordTextsStayValidWhileTheTablesGrow) {
  // Two hundred more rows make the row vectors outgrow their storage and move, which would leave a
  // view dangling if it pointed into a row.
  for (int i = 0; i < 200; ++i) {
    Add<JobDB>({"50", "1", "0", "見習い" + std::to_string(i), "1", "0", "", "", ""});
    Add<PlaceLvDB>({"90", "1", "0", "1", "題" + std::to_string(i), "{0}説明", "smith", "9"});
    Add<PlayerNameDB>({"50", "名前" + std::to_string(i)});
  }
  EXPECT_EQ(db_->playerNameList, std::vector<std::string_view>{"ユウ"});
  EXPECT_EQ(db_->FindJob(1)->name, "剣士");
  EXPECT_EQ(db_->FindSkill(3)->name, "構え");
  EXPECT_EQ(db_->FindEquipBase(3)->name, "布の服");
  EXPECT_EQ(db_->places[0].name, "はじまりの森");
  EXPECT_EQ(db_->places[0].bossId, "n1");
  EXPECT_EQ(db_->placeUnlocks[1].title, "近道");
  EXPECT_EQ(db_->placeUnlocks[1].desc, "20%短縮");
  EXPECT_EQ(db_->AllHires()[0].name, "酒場");
  EXPECT_EQ(db_->AllShops()[0].name, "武器屋");
  EXPECT_EQ(db_->FindIngredientBaseById(2)->name, "草");
  EXPECT_EQ(db_->SearchRecipePlace(4), "はじまりの森 鍛冶屋");
}

// A damaged cell still logs its line and leaves its zero value, which the record
// carries; the row is built all the same.
TEST(DBDamagedCellTest, LogsAndFallsBackToTheZeroValue) {
  // Declared first so that it is already listening when the cells are converted.
  engine::LogCapture log;
  engine::Scene scene;
  engine::GameObject& tables = scene.CreateObject("DB");
  tables.SetActive(false);
  // The pointer argument only carries the table type for deduction and is never read, so callers
  // pass a typed null. Unlike the fixture's helper, this one takes the row name as the first cell.
  auto add = [&]<class Table>(Table*, std::vector<std::string> input) {
    Table* table = tables.GetComponent<Table>();
    if (table == nullptr) table = &tables.AddComponent<Table>();
    table->AddRowGeneric(input);
  };
  add(static_cast<LvDB*>(nullptr), {"ID_1", "1", "0"});
  // The value cell has a letter O between its digits, so it looks like 100 but does not convert.
  add(static_cast<SkillDB*>(nullptr),
      {"ID_1", "1", "1", "1", "斬る", "one", "1O0", "str", "2", "false", "", "0", "0"});
  add(static_cast<EquipmentDB*>(nullptr),
      {"ID_1", "1", "x", "木の剣", "sword", "false", "0", "3", "0", "0", ""});
  DB& db = tables.AddComponent<DB>();
  tables.SetActive(true);
  EXPECT_TRUE(log.Contains("Failed To Convert _val string: 1O0 to int"));
  EXPECT_TRUE(log.Contains("Failed To Convert _lv string: x to int"));
  ASSERT_EQ(db.AllSkills().size(), 1u);
  EXPECT_EQ(db.AllSkills()[0].val, 0);
  EXPECT_EQ(db.AllSkills()[0].name, "斬る");
  ASSERT_EQ(db.equipBases.size(), 1u);
  EXPECT_EQ(db.equipBases[0].lv, 0);
  EXPECT_EQ(db.equipBases[0].name, "木の剣");
}

// Most lookups never give null here: an unknown id is logged and answered with the first record.
// Ingredient lookups are the exception and return null, so their callers must check.
TEST_F(DBTest, LookupsFallBackToTheFirstRecordWithALogLine) {
  EXPECT_EQ(db_->FindJob(2)->name, "僧侶");
  EXPECT_EQ(db_->FindJob(42)->name, "剣士");
  EXPECT_TRUE(log_.Contains("Not found job Id:42"));
  EXPECT_EQ(db_->FindSkill(99)->id, 1);
  EXPECT_TRUE(log_.Contains("Not found skill Id:99"));
  EXPECT_EQ(db_->FindEquipBase(2)->id, 1);  // the skipped row does not exist
  EXPECT_TRUE(log_.Contains("Not found item Id:2"));
  EXPECT_EQ(db_->FindAffix(77)->id, 1);
  EXPECT_TRUE(log_.Contains("Not found affix Id:77"));
  EXPECT_EQ(db_->FindPlace(9)->id, 1);
  EXPECT_TRUE(log_.Contains("Not found place"));
  // The kind is compared with its case, so "N1" does not match "n1". The same record comes back
  // only because it is the first one.
  EXPECT_EQ(db_->FindEnemyKindByString("N1")->kind, "n1");
  EXPECT_TRUE(log_.Contains("Not found kind:N1"));
  EXPECT_EQ(db_->FindHire(3)->id, 1);
  EXPECT_TRUE(log_.Contains("Not found Id:3"));
  // Unknown ids inside records resolve the same way.
  EXPECT_EQ(db_->AllEnemyKinds()[0].skills.size(), 2u);
  EXPECT_EQ(db_->AllHires()[0].jobs[1]->id, 1);
  EXPECT_EQ(db_->FindIngredientBaseById(99), nullptr);
  // Grass exists at rank 1 only. Rank and kind must both match, and a lower rank does not stand
  // in.
  EXPECT_EQ(db_->FindIngredientBase(2, Ingredient::Kind::General1), nullptr);
  EXPECT_EQ(db_->FindIngredientBase(2, Ingredient::Kind::Weapon)->id, 3);
}

TEST_F(DBTest, RecordsBuiltByTheDatabase) {
  const Gather& g = db_->AllGathers()[0];
  // The unreadable kind stays in the list as Unknown, so the list keeps one entry per name in the
  // cell.
  EXPECT_EQ(std::vector<Ingredient::Kind>(g.ingredientKinds.begin(), g.ingredientKinds.end()),
            (std::vector<Ingredient::Kind>{Ingredient::Kind::Weapon, Ingredient::Kind::General1,
                                           Ingredient::Kind::Unknown}));
  auto wares = db_->FindShopItemsById(1);
  ASSERT_EQ(wares.size(), 2u);
  EXPECT_EQ(wares[0]->equip->equipBase->id, 4);
  EXPECT_EQ(wares[1]->equip, nullptr);
  const EnemyKind& n1 = db_->AllEnemyKinds()[0];
  EXPECT_EQ(n1.attribute.GetList(), (std::vector<int32_t>{1, 0, 2, 0, 0}));
}

// Each job gets the skills of its id, the categories of its equipment kinds and
// its level bonuses, whatever was built after it.
TEST_F(DBTest, EachJobHasItsOwnLists) {
  using C = Item::Category;
  const Job& fighter = *db_->FindJob(1);
  const Job& priest = *db_->FindJob(2);
  EXPECT_EQ(std::vector<const Skill*>(fighter.skills.begin(), fighter.skills.end()),
            (std::vector<const Skill*>{db_->FindSkill(1), db_->FindSkill(3)}));
  EXPECT_EQ(std::vector<const Skill*>(priest.skills.begin(), priest.skills.end()),
            std::vector<const Skill*>{db_->FindSkill(2)});
  // The row names only sword and heavy, yet six categories come out: a group name stands for
  // several, and acc is there for both jobs though neither row names it.
  EXPECT_EQ(std::vector<C>(fighter.equippableCategory.begin(), fighter.equippableCategory.end()),
            (std::vector<C>{C::sword, C::shield, C::helm, C::armor, C::boots, C::acc}));
  EXPECT_EQ(std::vector<C>(priest.equippableCategory.begin(), priest.equippableCategory.end()),
            (std::vector<C>{C::mace, C::grove, C::hat, C::cloth, C::shoes, C::acc}));
  ASSERT_EQ(fighter.statusEffectDict.size(), 2u);
  // The second bonus of the row, hp5, with the level at the same position in the level cell.
  EXPECT_EQ(fighter.statusEffectDict[1].first.hpMod, 5);
  EXPECT_EQ(fighter.statusEffectDict[1].second, 5);
  ASSERT_EQ(priest.statusEffectDict.size(), 1u);
  EXPECT_EQ(priest.statusEffectDict[0].first.matkMod, 3);
}

TEST_F(DBTest, RecipeKeepsAmountsMatchedWhenAMaterialIsMissing) {
  // Index 1 is recipe 3, because the unused recipe 2 was never built.
  const Recipe& r = db_->recipes[1];
  ASSERT_EQ(r.id, 3);
  ASSERT_EQ(r.ingredients.size(), 1u);
  EXPECT_EQ(r.ingredients[0].ingredientBase->id, 1);
  // The amounts are 7 and 4. The missing first material takes its 7 with it; dropping only the
  // material would give the remaining one 7 instead of 4.
  EXPECT_EQ(r.ingredients[0].num, 4);
  EXPECT_TRUE(log_.Contains("Error not found recipe:3"));
  EXPECT_EQ(db_->recipes[0].ingredients.size(), 2u);
}

TEST_F(DBTest, CraftBoostByCount) {
  Recipe& r = db_->recipes[0];
  // The counts sit on both sides of each step: the boost rises at 5, 20 and 50.
  const std::pair<int, int> cases[] = {{4, 1}, {5, 2}, {19, 2}, {20, 3}, {49, 3}, {50, 4}};
  for (auto [count, boost] : cases) {
    r.generateNum = count;
    EXPECT_EQ(r.BoostByGenerateNum(), boost) << count;
  }
  r.generateNum = 50;
  EXPECT_EQ(r.ToStringBooostByGenerateNum(), "<color=\"orange\">レア製造率+++</color>");
  r.generateNum = 4;
  // A boost of 1 is the normal rate and gives no text; the marks start at boost 2, so boost 4
  // shows three plus signs.
  EXPECT_EQ(r.ToStringBooostByGenerateNum(), "");
}

TEST_F(DBTest, Levels) {
  EXPECT_EQ(db_->CurrentLv(0, 1), 1);
  EXPECT_EQ(db_->CurrentLv(9, 1), 1);
  EXPECT_EQ(db_->CurrentLv(10, 1), 2);
  // Experience beyond the last row stays at the highest level, 3.
  EXPECT_EQ(db_->CurrentLv(1000, 1), 3);
  // The second argument multiplies the table: level 2 needs 10 x 2 = 20, so 19 is still level 1.
  EXPECT_EQ(db_->CurrentLv(19, 2), 1);
  EXPECT_EQ(db_->CurrentLv(20, 2), 2);
  // Level 3 starts at 30, so 30 - 12 = 18 points are left. At the highest level the answer is 0.
  EXPECT_EQ(db_->NextLv(12, 1), 18);
  EXPECT_EQ(db_->NextLv(30, 1), 0);
  EXPECT_EQ(db_->TotalExpForLv(2), 10);
  EXPECT_EQ(db_->TotalExpForLv(0), 0);  // out of the table: clamped, logged
  EXPECT_TRUE(log_.Contains("No level 0"));
}

TEST_F(DBTest, UnlockedRecipesFollowTheSmithyFlags) {
  // Asks the database anew on each call, so the second check sees the flag set just before it.
  auto ids = [&] {
    std::vector<int32_t> out;
    for (Recipe* r : db_->SearchUnlockedRecipes()) out.push_back(r->id);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int32_t>{1, 26}));
  db_->placeUnlocks[0].unlocked = true;  // smithy 4
  // Recipe 3 takes its place in sheet order between 1 and 26 and is not added at the end.
  EXPECT_EQ(ids(), (std::vector<int32_t>{1, 3, 26}));
  EXPECT_EQ(db_->SearchRecipePlace(4), "はじまりの森 鍛冶屋");
}

TEST_F(DBTest, PlaceRulesUseTheDatabaseLists) {
  const Place& p = db_->places[0];
  EXPECT_EQ(db_->FixedClearMin(p, 0), 5);
  // The shortcut cannot be invested in while the smithy before it is locked.
  EXPECT_FALSE(db_->IsEnableInvest(p, db_->placeUnlocks[1]));
  db_->placeUnlocks[0].unlocked = true;
  db_->placeUnlocks[1].unlocked = true;
  EXPECT_TRUE(db_->IsEnableInvest(p, db_->placeUnlocks[1]));
  // The unlocked shortcut is worth 20 percent: 5 / 1.2 is about 4.17, and the fraction is dropped.
  EXPECT_EQ(db_->FixedClearMin(p, 0), 4);  // 5 / 1.2
  EXPECT_EQ(db_->CalcAverageEnemyPower(p).size(), 3u);
}

TEST_F(DBTest, RandomDropsFollowTheirDraws) {
  // Replaces the random draws with the listed values, taken in order. One more or one fewer draw
  // in the drop code shifts all the later ones, so these lists have to follow the code.
  engine::RandomScript script;
  // Light armour group, not unique, one index draw, affix count draw 0.4 (1 affix),
  // its grade draw 0.3 (grade 2), its index draw.
  script.Values({0.6f, 0.5f, 0.4f, 0.3f}).Ints({0, 0});
  auto e = db_->FindRandomEquipByItemLv(1, false);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->equipBase->id, 3);
  ASSERT_EQ(e->affixes.size(), 1u);
  EXPECT_EQ(e->affixes[0]->id, 2);

  // No template at level 9: logged, level 1 instead; a rare treasure has an affix.
  script.Values({0.1f, 0.5f, 0.9f, 0.9f}).Ints({0, 0});
  auto fallback = db_->FindRandomEquipByItemLv(9, true);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Lv(), 1);
  EXPECT_TRUE(log_.Contains("ERROR not found Equip Lv:9"));
  EXPECT_EQ(fallback->affixes.size(), 1u);
}

TEST_F(DBTest, AffixGradesAreDrawnByWeight) {
  engine::RandomScript script;
  // Small draws give the rare grades: 0.6 falls in grade 1 and 0.04 in grade 5. Each grade holds
  // one affix, so index 0 is the only choice.
  script.Values({0.6f, 0.04f}).Ints({0, 0});
  auto affixes = db_->SearchRandomAffixes(2);
  ASSERT_EQ(affixes.size(), 2u);
  EXPECT_EQ(affixes[0]->rarity, 1);
  EXPECT_EQ(affixes[1]->rarity, 5);
}

}  // namespace
}  // namespace tabiji
