/*
 * Sets up a small database in a scene in two stages. The constructor creates an inactive object
 * carrying the tables and, if asked, fills in the standard rows; tests may then add rows of their
 * own. Build adds the database component and activates the object, so rows have to be in before
 * that call. The standard rows refer to each other by uid and by kind name, so changing one can
 * affect others.
 */
#include "support/SmallDB.h"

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

namespace tabiji::test {

SmallDB::SmallDB(engine::Scene& scene, bool standardContent) {
  object_ = &scene.CreateObject("DB");
  object_->SetActive(false);  // the database initialises once the rows are in
  object_->AddComponent<JobDB>();
  object_->AddComponent<HireDB>();
  object_->AddComponent<ShopDB>();
  object_->AddComponent<AffixDB>();
  object_->AddComponent<EnemyDB>();
  object_->AddComponent<SkillDB>();
  object_->AddComponent<LvDB>();
  object_->AddComponent<EquipmentDB>();
  object_->AddComponent<PlaceDB>();
  object_->AddComponent<GatherDB>();
  object_->AddComponent<IngredientDB>();
  object_->AddComponent<RecipeDB>();
  object_->AddComponent<PlaceLvDB>();
  object_->AddComponent<PlayerNameDB>();
  // Standard rows go in first, so rows a test adds later are appended after them.
  if (standardContent) AddStandardContent();
}

DB& SmallDB::Build() {
  // The component is added while the object is still inactive; activating it on the next line is
  // what starts the initialisation.
  DB& db = object_->AddComponent<DB>();
  object_->SetActive(true);
  return db;
}

void SmallDB::AddStandardContent() {
  for (const char* exp : {"0", "10", "30", "60", "100"}) {
    // The uid is worked out before the row is appended: the empty table gives 1 for the row with 0
    // experience, and four rows give 5 for the one with 100.
    Add<LvDB>({std::to_string(object_->GetComponent<LvDB>()->Rows.size() + 1), exp});
  }
  // uid, jobId, lv, name, target, val, valBase, cd, once, statusType, buffVal, buffTime
  Add<SkillDB>({"1", "1", "1", "斬る", "one", "100", "str", "2", "false", "", "0", "0"});
  // The effect skills have val 0 and an empty valBase, so what they do rests on statusType and
  // buffVal alone.
  Add<SkillDB>({"2", "1", "3", "鼓舞", "self", "0", "", "5", "false", "exp", "10", "0"});
  Add<SkillDB>({"3", "2", "1", "火球", "one", "120", "mag", "3", "false", "", "0", "0"});
  Add<SkillDB>({"4", "2", "1", "勘定", "self", "0", "", "5", "false", "money", "20", "0"});
  // The one row with a buffTime above 0, which sets it apart from the effects in skills 2 and 4.
  Add<SkillDB>({"5", "1", "1", "挑発", "self", "0", "", "6", "false", "taunt", "50", "5"});
  // uid, rank, imgId, name, expMulti, damageEffectId, equipKinds, effects, effectLvs
  Add<JobDB>({"1", "1", "0", "剣士", "1", "0", "sword|heavy", "hp10", "2"});
  // Equipment kinds are separated by a bar and use the same words as the category cells of the
  // equipment rows below. The two empty cells at the end mean no passive effect and no level for
  // one.
  Add<JobDB>({"2", "1", "1", "魔法使い", "1", "2", "staff|light", "", ""});
  Add<JobDB>({"3", "1", "2", "村人", "1", "0", "", "", ""});
  // uid, lv, name, category, rare, hp, atk, matk, def, effect
  Add<EquipmentDB>({"1", "1", "木の剣", "sword", "false", "0", "3", "0", "0", ""});
  Add<EquipmentDB>({"2", "2", "鉄の剣", "sword", "false", "0", "8", "0", "0", ""});
  // From here to the shoes each row carries only defence, so a total shows which pieces were
  // counted.
  Add<EquipmentDB>({"3", "1", "木の盾", "shield", "false", "0", "0", "0", "2", ""});
  Add<EquipmentDB>({"4", "1", "革の手袋", "grove", "false", "0", "0", "0", "1", ""});
  Add<EquipmentDB>({"5", "1", "鉄兜", "helm", "false", "0", "0", "0", "2", ""});
  Add<EquipmentDB>({"6", "1", "帽子", "hat", "false", "0", "0", "0", "1", ""});
  Add<EquipmentDB>({"7", "1", "鎧", "armor", "false", "0", "0", "0", "4", ""});
  Add<EquipmentDB>({"8", "1", "布の服", "cloth", "false", "0", "0", "0", "2", ""});
  Add<EquipmentDB>({"9", "1", "鉄靴", "boots", "false", "0", "0", "0", "2", ""});
  Add<EquipmentDB>({"10", "1", "靴", "shoes", "false", "0", "0", "0", "1", ""});
  Add<EquipmentDB>({"11", "1", "指輪", "acc", "false", "10", "0", "0", "0", ""});
  // Attack is 0 and magic attack 4, the reverse of the swords, so mixing up the two columns shows
  // in a total.
  Add<EquipmentDB>({"12", "1", "木の杖", "staff", "false", "0", "0", "4", "0", ""});
  // uid, rarity, category, val
  Add<AffixDB>({"1", "1", "atk", "5"});
  // The first five rows cover grades 1 to 5 once each; the last two are grade 1 again, so that
  // grade has three affixes to draw from.
  Add<AffixDB>({"2", "2", "def", "10"});
  Add<AffixDB>({"3", "3", "critp", "5"});
  Add<AffixDB>({"4", "4", "hp", "20"});
  Add<AffixDB>({"5", "5", "evade", "5"});
  Add<AffixDB>({"6", "1", "hit", "3"});
  Add<AffixDB>({"7", "1", "exp", "5"});
  // uid, rank, rarity, name, category, imgId
  Add<IngredientDB>({"1", "1", "1", "銅", "wp", "0"});
  Add<IngredientDB>({"2", "1", "1", "草", "g1", "1"});
  // The only material of rank 2, while rank 1 has two, so a search by rank has both a single and a
  // multiple result.
  Add<IngredientDB>({"3", "2", "2", "鉄", "wp", "2"});
  // uid, kind, exp, str, vit, skillIds, effects
  Add<EnemyDB>({"1", "n1", "25", "1", "2", "1", ""});
  // The three rows share the same first cell and differ in the name, and in the row name that Add
  // numbers from the table size.
  for (const char* n : {"ユウ", "アキ", "ミナ"}) Add<PlayerNameDB>({"0", n});
}

}  // namespace tabiji::test
