#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/Job.h"
#include "characters/Skill.h"
#include "core/SingletonComponent.h"
#include "data/EnemyKind.h"
#include "data/Gather.h"
#include "data/Hire.h"
#include "data/IdIndex.h"
#include "data/Recipe.h"
#include "data/Shop.h"
#include "data/TextArena.h"
#include "items/Affix.h"
#include "items/EquipBase.h"
#include "items/IEquipRecords.h"
#include "items/Ingredient.h"
#include "items/IngredientBase.h"
#include "town/Place.h"
#include "town/PlaceUnlock.h"

namespace tabiji {

class Equip;
class Player;

// The game database: every static record, built once from the fourteen sheet
// tables on its own scene object, in sheet order, skipping the rows that mark
// unused entries. It answers every lookup of static data. A lookup by id that
// finds nothing logs a line and gives the first record of its list (nullptr only
// when the list is empty). Records are shared by pointer for the scene's life;
// the lists never change size after Init. Three pieces of player progress live on
// the records: a place's `point`, an unlock's `unlocked`, a recipe's `generateNum`.
// The records' texts and lists are views, of what the tables beside the database
// keep or of the database's own lists: they stay valid while the database lives, so
// long as its tables are not cleared (the database and its tables share one object
// and go together). A record copied out of the database must not outlive it.
// Final, so that the scene finds it by its exact type, not by a cast through its
// two bases.
class DB final : public SingletonComponent<DB>, public IEquipRecords {
 public:
  // Always craftable, whatever smithies are open.
  static constexpr int32_t ALWAYS_OPEN_RECIPES[] = {1, 5, 7, 9, 11, 26, 512};

  std::vector<Place> places;
  std::vector<EquipBase> equipBases;
  std::vector<Recipe> recipes;
  std::vector<PlaceUnlock> placeUnlocks;
  // Views the name table's text.
  std::vector<std::string_view> playerNameList;

  // Lookups by id; the first record and a log line when not found.
  const Job* FindJob(int32_t id) const;
  const Skill* FindSkill(int32_t id) const;
  const EquipBase* FindEquipBase(int32_t id) const override;
  const Affix* FindAffix(int32_t id) const override;
  const Hire* FindHire(int32_t id) const;
  const Gather* FindGather(int32_t id) const;
  Place* FindPlace(int32_t id);
  const Place* FindPlace(int32_t id) const;
  const EnemyKind* FindEnemyKindByString(const std::string& str) const;
  // The kind at position `id` of the kept kinds (a position, not the id field).
  const EnemyKind* FindEnemyKindById(int32_t id) const;

  // Nothing (and no log) when not found.
  const IngredientBase* FindIngredientBaseById(int32_t id) const;
  const IngredientBase* FindIngredientBase(int32_t rank, Ingredient::Kind kind) const;

  // Filters, in list order.
  std::vector<const Shop*> FindShopItemsById(int32_t id) const;
  std::vector<const Skill*> FindSkillsByJob(const Job& j) const;
  std::vector<const IngredientBase*> FindIngredientByRank(int32_t rank) const;
  std::vector<Recipe*> SearchRecipesByRank(int32_t rank);
  std::vector<PlaceUnlock*> FindPlaceUnlocksByPlaceId(int32_t placeId);
  std::vector<const PlaceUnlock*> FindPlaceUnlocksByPlaceId(int32_t placeId) const;
  // Recipes of every open smithy plus the always-open ones, read from the
  // unlock flags at the time of the call.
  std::vector<Recipe*> SearchUnlockedRecipes();

  const std::vector<Place>& GetAllPlaces() const { return places; }
  const std::vector<Affix>& GetAllAffixes() const { return affixes; }
  const std::vector<Job>& FindAllJob() const { return jobs; }
  const std::vector<EnemyKind>& AllEnemyKinds() const { return enemyKinds; }
  const std::vector<Skill>& AllSkills() const { return skills; }
  const std::vector<Hire>& AllHires() const { return hires; }
  const std::vector<Shop>& AllShops() const { return shops; }
  const std::vector<Gather>& AllGathers() const { return gathers; }
  const std::vector<IngredientBase>& AllIngredientBases() const { return ingredientBases; }
  const std::vector<int32_t>& LvNeedExps() const { return lvNeedExps; }

  // Levels.
  int32_t CurrentLv(int32_t totalExp, int32_t expMulti) const;
  int32_t NextLv(int32_t totalExp, int32_t expMulti) const;
  // The experience the player still needs for the next level; 0 at the top.
  int32_t NextLv(const Player& p) const;
  int32_t TotalExpForLv(int32_t lv) const;

  // Random picks.
  std::shared_ptr<Equip> FindRandomEquipByItemLv(int32_t lv, bool isRareTreasure) const;
  std::vector<const Affix*> SearchRandomAffixes(int32_t affixNum) const;
  const Affix* FindRandomAffixByRarity(int32_t rarity) const;
  const Job* FindJobByRarity(int32_t rarity) const;

  // "<place name> <unlock title>": where a smithy's recipes are opened.
  std::string SearchRecipePlace(int32_t smithId) const;

  // Place rules that need the database's lists.
  int32_t FixedClearMin(const Place& place, int32_t advTimeLv) const;
  bool IsEnableInvest(const Place& place, const PlaceUnlock& pu) const;
  std::vector<int32_t> CalcAverageEnemyPower(const Place& place) const;

 protected:
  void Init() override;

 private:
  std::vector<Hire> hires;
  std::vector<Shop> shops;
  std::vector<Job> jobs;
  std::vector<Skill> skills;
  std::vector<EnemyKind> enemyKinds;
  std::vector<Affix> affixes;
  std::vector<int32_t> lvNeedExps;
  std::vector<Gather> gathers;
  std::vector<IngredientBase> ingredientBases;
  // Texts the records view that no table holds as they stand.
  TextArena texts_;
  // The items recipes and shops show, made in one piece; each record shares it.
  std::shared_ptr<Equip[]> shownEquips_;
  // Lists of the records' lists, record after record; each record views its run.
  std::vector<Ingredient> recipeMaterials_;
  std::vector<const Skill*> enemySkills_;
  std::vector<const Job*> hireJobs_;
  std::vector<Ingredient::Kind> gatherKinds_;

  static int64_t IngredientKey(int32_t rank, Ingredient::Kind kind);
  IdIndex jobIndex_;
  IdIndex skillIndex_;
  IdIndex equipBaseIndex_;
  IdIndex affixIndex_;
  IdIndex hireIndex_;
  IdIndex gatherIndex_;
  IdIndex placeIndex_;
  IdIndex ingredientIdIndex_;
  // Each kind string with the position of its first kind, sorted by the string.
  std::vector<std::pair<std::string_view, size_t>> enemyKindIndex_;
  IdIndex ingredientIndex_;
};

}  // namespace tabiji
