/*
 * Builds the game's content lists from the table components on the database's own object, then
 * answers lookups and random picks from them. Init fills the lists in dependency order, because
 * later records are built from, or point into, earlier ones; after that the lists must not grow or
 * be reordered. Lookups by id go through indexes made as each list is completed. Many of them
 * answer a miss with a log line and the first record, while the ingredient lookups answer with
 * null. The random picks narrow a list to candidates, choose one through Enhancer and take their
 * affix counts and grades from ProbCalc.
 */
#include "data/DB.h"

#include <algorithm>

#include "characters/Player.h"
#include "core/Enhancer.h"
#include "core/ProbCalc.h"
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
#include "items/Equip.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "data";

void LogError(const std::string& line) {
  engine::Log::Error(CHANNEL, line);
}

// The first record of `id` by a walk of the list, else the first record with the
// line `notFound()`. Kept out of line, so that a lookup that finds its record
// through the index pays nothing for the message it does not write.
template <class T, class Message>
[[gnu::noinline]] T* FindByWalk(std::vector<T>& list, int32_t id, Message notFound) {
  for (T& record : list) {
    if (record.id == id) return &record;
  }
  // A miss still yields a record, one whose id differs from the id asked for. Null comes back only
  // for an empty list, so a null check does not tell a caller that the id was unknown.
  LogError(notFound());
  return list.empty() ? nullptr : &list.front();
}

// The first record of `id` through the list's index, else by a walk of the list
// (a list changed after Init), else the first record with the line `notFound()`.
template <class T, class Message>
T* FindById(std::vector<T>& list, const IdIndex& index, int32_t id, Message notFound) {
  if (const size_t at = index.At(id); at < list.size() && list[at].id == id) return &list[at];
  return FindByWalk(list, id, notFound);
}

// The const_cast only lets both overloads share one search: nothing is written through it, and the
// result is const again for the caller.
template <class T, class Message>
const T* FindById(const std::vector<T>& list, const IdIndex& index, int32_t id, Message notFound) {
  return FindById(const_cast<std::vector<T>&>(list), index, id, notFound);
}

// The rows of the table component on the database's object; none (with a log
// line) when the object lacks it.
template <class Table>
const std::vector<typename Table::RowType>& RowsOf(const engine::GameObject& owner) {
  // Static because the function returns a reference, which must stay valid after the call when the
  // table is absent.
  static const std::vector<typename Table::RowType> NONE;
  const Table* table = owner.GetComponent<Table>();
  if (table == nullptr) {
    LogError(std::string("The game database has no ") + std::string(Table::NAME) + " table");
    return NONE;
  }
  return table->Rows;
}

// How many items the list column `column` holds over all `rows`: room enough for
// the records' runs of them.
template <class Row, class List>
size_t TotalSize(const std::vector<Row>& rows, List Row::*column) {
  size_t total = 0;
  for (const Row& row : rows) total += (row.*column).size();
  return total;
}

}  // namespace

// Nothing is cleared first, so this counts on InitIfNeeded running it once: a second run would
// append every row again and could move records that others already point to.
void DB::Init() {
  SingletonComponent<DB>::Init();
  const engine::GameObject& owner = GetGameObject();
  const auto& jobRows = RowsOf<JobDB>(owner);
  const auto& hireRows = RowsOf<HireDB>(owner);
  const auto& shopRows = RowsOf<ShopDB>(owner);
  const auto& affixRows = RowsOf<AffixDB>(owner);
  const auto& enemyRows = RowsOf<EnemyDB>(owner);
  const auto& skillRows = RowsOf<SkillDB>(owner);
  const auto& lvRows = RowsOf<LvDB>(owner);
  const auto& equipmentRows = RowsOf<EquipmentDB>(owner);
  const auto& placeRows = RowsOf<PlaceDB>(owner);
  const auto& gatherRows = RowsOf<GatherDB>(owner);
  const auto& ingredientRows = RowsOf<IngredientDB>(owner);
  const auto& recipeRows = RowsOf<RecipeDB>(owner);
  const auto& placeLvRows = RowsOf<PlaceLvDB>(owner);
  const auto& playerNameRows = RowsOf<PlayerNameDB>(owner);

  // Each list is complete before any record points into it; the order follows
  // what each record needs (skills before jobs, templates before recipes).
  lvNeedExps.reserve(lvRows.size());
  for (const auto& row : lvRows) lvNeedExps.push_back(row._totalExp);
  // Each list is indexed by id as soon as it is whole, so that building the
  // records that point into it takes time in proportion to the tables.
  affixes.reserve(affixRows.size());
  for (const auto& row : affixRows) affixes.emplace_back(row);
  affixIndex_ = IdIndex(affixes);
  skills.reserve(skillRows.size());
  for (const auto& row : skillRows) skills.emplace_back(row);
  skillIndex_ = IdIndex(skills);
  // Each job id's skills in skill order, in one list sorted by the first job row of
  // that id (rows sharing an id get the same skills): counted, then placed.
  const IdIndex jobRowIndex(jobRows, [](const JobDBRow& row) { return row._uid; });
  // Each count is stored one place to the right, so that the running sum turns entry j into the
  // start of row j's run and the last entry into the total. Three job rows with 2, 0 and 1 skills
  // give 0, 2, 0, 1 and then 0, 2, 2, 3. Skills whose job id matches no row are left out here and
  // again when placing.
  std::vector<size_t> runStart(jobRows.size() + 1, 0);
  for (const Skill& s : skills) {
    if (const std::optional<size_t> at = jobRowIndex.Find(s.jobId)) ++runStart[*at + 1];
  }
  for (size_t j = 1; j < runStart.size(); ++j) runStart[j] += runStart[j - 1];
  std::vector<const Skill*> skillsByJob(runStart.back());
  // A second copy of the starts serves as write positions that move on with each skill placed,
  // since runStart must keep the original bounds for cutting the spans below.
  std::vector<size_t> placed(runStart.begin(), runStart.end() - 1);
  for (const Skill& s : skills) {
    if (const std::optional<size_t> at = jobRowIndex.Find(s.jobId)) skillsByJob[placed[*at]++] = &s;
  }
  jobs.reserve(jobRows.size());
  for (const auto& row : jobRows) {
    if (row._name.empty()) continue;
    // The lookup cannot miss, as the index was built from these same rows. It gives a row
    // position, not a position in jobs, which differ once a nameless row has been skipped. The
    // span passed on views a list local to Init, so it is good only until Init returns.
    const size_t at = *jobRowIndex.Find(row._uid);
    jobs.emplace_back(row, std::span<const Skill* const>(skillsByJob)
                               .subspan(runStart[at], runStart[at + 1] - runStart[at]));
  }
  jobIndex_ = IdIndex(jobs);
  equipBases.reserve(equipmentRows.size());
  for (const auto& row : equipmentRows) {
    if (!row._name.empty()) equipBases.emplace_back(row);
  }
  equipBaseIndex_ = IdIndex(equipBases);
  enemyKinds.reserve(enemyRows.size());
  // Room for every row's skills, skipped rows included, is taken up front so that the shared list
  // does not move while records are being added, as long as each adds no more than its row lists.
  enemySkills_.reserve(TotalSize(enemyRows, &EnemyDBRow::_skillIds));
  // A constructor given *this sees a database still being filled: an enemy kind can look up
  // skills, which are ready, but not places, which are still empty. Moving a block in Init can
  // therefore break the records it builds.
  for (const auto& row : enemyRows) {
    if (!row._kind.empty()) enemyKinds.emplace_back(row, *this, enemySkills_);
  }
  enemyKindIndex_.reserve(enemyKinds.size());
  for (size_t i = 0; i < enemyKinds.size(); ++i)
    enemyKindIndex_.emplace_back(enemyKinds[i].kind, i);
  // By string, then position: of kinds sharing a string the first comes first.
  std::sort(enemyKindIndex_.begin(), enemyKindIndex_.end());
  places.reserve(placeRows.size());
  for (const auto& row : placeRows) {
    if (row._uid != 0) places.emplace_back(row);
  }
  placeIndex_ = IdIndex(places);
  placeUnlocks.reserve(placeLvRows.size());
  for (const auto& row : placeLvRows) {
    if (row._uid > 0) placeUnlocks.emplace_back(row, texts_);
  }
  hires.reserve(hireRows.size());
  hireJobs_.reserve(TotalSize(hireRows, &HireDBRow::_jobIds));
  for (const auto& row : hireRows) hires.emplace_back(row, *this, hireJobs_);
  hireIndex_ = IdIndex(hires);
  // One allocation holds an Equip for every shop row and every recipe row. Shops take the first
  // slots, then the recipes that are kept: with 3 shop rows and 4 recipe rows, one of them
  // skipped, slots 0 to 2 and 3 to 5 are used and slot 6 stays spare.
  shownEquips_ = std::make_shared<Equip[]>(shopRows.size() + recipeRows.size());
  size_t shown = 0;
  const auto nextShown = [this, &shown] {
    // This shared_ptr points at one element but shares ownership of the whole array, so any single
    // pointer still held keeps all the elements alive.
    return std::shared_ptr<Equip>(shownEquips_, &shownEquips_[shown++]);
  };
  shops.reserve(shopRows.size());
  for (const auto& row : shopRows) shops.emplace_back(row, *this, nextShown());
  gathers.reserve(gatherRows.size());
  gatherKinds_.reserve(TotalSize(gatherRows, &GatherDBRow::_ingredients));
  for (const auto& row : gatherRows) gathers.emplace_back(row, gatherKinds_);
  gatherIndex_ = IdIndex(gathers);
  ingredientBases.reserve(ingredientRows.size());
  for (const auto& row : ingredientRows) ingredientBases.emplace_back(row);
  ingredientIndex_ = IdIndex(ingredientBases, [](const IngredientBase& base) {
    return IngredientKey(base.rank, base.kind);
  });
  ingredientIdIndex_ = IdIndex(ingredientBases);
  recipes.reserve(recipeRows.size());
  recipeMaterials_.reserve(TotalSize(recipeRows, &RecipeDBRow::_ings));
  for (const auto& row : recipeRows) {
    if (row._targetId != 0) recipes.emplace_back(row, *this, nextShown(), recipeMaterials_);
  }
  playerNameList.reserve(playerNameRows.size());
  for (const auto& row : playerNameRows) playerNameList.emplace_back(row._name);
}

const Job* DB::FindJob(int32_t id) const {
  return FindById(jobs, jobIndex_, id, [id] { return "Not found job Id:" + std::to_string(id); });
}

const Skill* DB::FindSkill(int32_t id) const {
  return FindById(skills, skillIndex_, id,
                  [id] { return "Not found skill Id:" + std::to_string(id); });
}

const EquipBase* DB::FindEquipBase(int32_t id) const {
  return FindById(equipBases, equipBaseIndex_, id,
                  [id] { return "Not found item Id:" + std::to_string(id); });
}

const Affix* DB::FindAffix(int32_t id) const {
  return FindById(affixes, affixIndex_, id,
                  [id] { return "Not found affix Id:" + std::to_string(id); });
}

const Hire* DB::FindHire(int32_t id) const {
  return FindById(hires, hireIndex_, id, [id] { return "Not found Id:" + std::to_string(id); });
}

const Gather* DB::FindGather(int32_t id) const {
  return FindById(gathers, gatherIndex_, id,
                  [id] { return "Not found gather Id:" + std::to_string(id); });
}

Place* DB::FindPlace(int32_t id) {
  return FindById(places, placeIndex_, id, [] { return std::string("Not found place"); });
}

const Place* DB::FindPlace(int32_t id) const {
  return FindById(places, placeIndex_, id, [] { return std::string("Not found place"); });
}

// Binary search over the sorted pairs of string and position. lower_bound stops at the first entry
// not below the key, which may be a different string, hence the equality test; the size test
// guards against a list that has shrunk since Init.
const EnemyKind* DB::FindEnemyKindByString(const std::string& str) const {
  const auto it =
      std::lower_bound(enemyKindIndex_.begin(), enemyKindIndex_.end(), std::string_view(str),
                       [](const auto& entry, std::string_view key) { return entry.first < key; });
  if (it != enemyKindIndex_.end() && it->first == str && it->second < enemyKinds.size()) {
    return &enemyKinds[it->second];
  }
  LogError("Not found kind:" + str);
  return enemyKinds.empty() ? nullptr : &enemyKinds.front();
}

// The id here is a position in enemyKinds, counted after rows with an empty kind were dropped: if
// the second row is blank, the third row has id 1.
const EnemyKind* DB::FindEnemyKindById(int32_t id) const {
  if (id >= 0 && static_cast<size_t>(id) < enemyKinds.size()) return &enemyKinds[id];
  LogError("Not found enemy kind at position " + std::to_string(id));
  return enemyKinds.empty() ? nullptr : &enemyKinds.front();
}

// A miss gives null without a log line, so callers must check. The position is not compared with
// the list again, which requires ingredientBases to stay as Init left it.
const IngredientBase* DB::FindIngredientBaseById(int32_t id) const {
  const size_t at = ingredientIdIndex_.At(id);
  return at != IdIndex::NONE ? &ingredientBases[at] : nullptr;
}

// The unsigned cast turns a negative kind into a large number, so one comparison rejects both ends
// of the range.
const IngredientBase* DB::FindIngredientBase(int32_t rank, Ingredient::Kind kind) const {
  // No base has a kind outside the enumeration, and its key would be another's.
  if (static_cast<uint32_t>(kind) >= 16) return nullptr;
  const size_t at = ingredientIndex_.At(IngredientKey(rank, kind));
  return at != IdIndex::NONE ? &ingredientBases[at] : nullptr;
}

// Rank 2 with kind 3 gives 35. A kind of 19 with rank 1 would give 35 too, which is why the caller
// checks the bound. Widening before the multiplication keeps large ranks from overflowing.
int64_t DB::IngredientKey(int32_t rank, Ingredient::Kind kind) {
  // Kinds are below 16: one key per pair, and a short run of keys for a few ranks.
  return static_cast<int64_t>(rank) * 16 + static_cast<int32_t>(kind);
}

// Several shop records may share an id, so this walks the list and returns all matches in table
// order, or an empty list.
std::vector<const Shop*> DB::FindShopItemsById(int32_t id) const {
  std::vector<const Shop*> found;
  for (const Shop& s : shops) {
    if (s.id == id) found.push_back(&s);
  }
  return found;
}

std::vector<const Skill*> DB::FindSkillsByJob(const Job& j) const {
  std::vector<const Skill*> found;
  for (const Skill& s : skills) {
    if (s.jobId == j.id) found.push_back(&s);
  }
  return found;
}

std::vector<const IngredientBase*> DB::FindIngredientByRank(int32_t rank) const {
  std::vector<const IngredientBase*> found;
  for (const IngredientBase& b : ingredientBases) {
    if (b.rank == rank) found.push_back(&b);
  }
  return found;
}

std::vector<Recipe*> DB::SearchRecipesByRank(int32_t rank) {
  std::vector<Recipe*> found;
  for (Recipe& r : recipes) {
    if (r.rank == rank) found.push_back(&r);
  }
  return found;
}

// The pointers lead into placeUnlocks itself, so a change made through one shows in later calls
// such as SearchUnlockedRecipes.
std::vector<PlaceUnlock*> DB::FindPlaceUnlocksByPlaceId(int32_t placeId) {
  std::vector<PlaceUnlock*> found;
  for (PlaceUnlock& u : placeUnlocks) {
    if (u.placeId == placeId) found.push_back(&u);
  }
  return found;
}

std::vector<const PlaceUnlock*> DB::FindPlaceUnlocksByPlaceId(int32_t placeId) const {
  std::vector<const PlaceUnlock*> found;
  for (const PlaceUnlock& u : placeUnlocks) {
    if (u.placeId == placeId) found.push_back(&u);
  }
  return found;
}

// Gathers the val of every unlocked Smith entry, then keeps the recipes whose smithId is among
// them or whose own id is in ALWAYS_OPEN_RECIPES. The unlock state is read afresh on each call,
// and a recipe that meets both conditions is listed once.
std::vector<Recipe*> DB::SearchUnlockedRecipes() {
  std::vector<int32_t> smithIds;
  for (const PlaceUnlock& u : placeUnlocks) {
    if (u.kind == PlaceUnlock::Kind::Smith && u.unlocked) smithIds.push_back(u.val);
  }
  auto contains = [](const auto& list, int32_t v) {
    return std::find(std::begin(list), std::end(list), v) != std::end(list);
  };
  std::vector<Recipe*> found;
  for (Recipe& r : recipes) {
    if (contains(smithIds, r.smithId) || contains(ALWAYS_OPEN_RECIPES, r.id)) found.push_back(&r);
  }
  return found;
}

// The last threshold reached sets the level, counted from 1. With thresholds 0, 10, 30 and a
// multiplier of 2 they become 0, 20, 60, so 25 experience is level 2. The answer is 0 when no
// threshold is reached or the table is empty.
int32_t DB::CurrentLv(int32_t totalExp, int32_t expMulti) const {
  int32_t level = 0;
  for (size_t i = 0; i < lvNeedExps.size(); ++i) {
    // Widened: a large multiplier must not wrap the threshold.
    if (static_cast<int64_t>(lvNeedExps[i]) * expMulti <= totalExp)
      level = static_cast<int32_t>(i) + 1;
  }
  return level;
}

// Levels count from 1 and the table from 0, so the current level is also the index of the next
// threshold: in the example above, 60 - 25 leaves 35. At the top level the answer is 0.
int32_t DB::NextLv(int32_t totalExp, int32_t expMulti) const {
  int32_t lv = CurrentLv(totalExp, expMulti);
  if (lv >= static_cast<int32_t>(lvNeedExps.size())) return 0;
  int64_t missing = static_cast<int64_t>(lvNeedExps[lv]) * expMulti - totalExp;
  return static_cast<int32_t>(std::clamp<int64_t>(missing, INT32_MIN, INT32_MAX));
}

int32_t DB::NextLv(const Player& p) const {
  return NextLv(p.totalExp, p.job != nullptr ? p.job->expMulti : 1);
}

// Gives the plain table value, without the job's expMulti that CurrentLv and NextLv apply. A level
// outside the table is logged and moved to the nearest end.
int32_t DB::TotalExpForLv(int32_t lv) const {
  if (lvNeedExps.empty()) return 0;
  if (lv < 1 || lv > static_cast<int32_t>(lvNeedExps.size())) {
    LogError("No level " + std::to_string(lv) + " in the level table");
    lv = std::clamp(lv, 1, static_cast<int32_t>(lvNeedExps.size()));
  }
  return lvNeedExps[lv - 1];
}

// Draws a category group (20, 10, 20 and 50 percent in the order below), then whether the item is
// unique (5 percent for a rare treasure, otherwise 1), and picks among the templates of that level
// that fit.
std::shared_ptr<Equip> DB::FindRandomEquipByItemLv(int32_t lv, bool isRareTreasure) const {
  float u = engine::Random::Range(0.0f, 1.0f);
  std::vector<Item::Category> group;
  if (u < 0.2f) {
    group = Item::DropRarityWeapon();
  } else if (u < 0.3f) {
    group = Item::DropRarityAcc();
  } else if (u < 0.5f) {
    group = Item::DropRarityHA();
  } else {
    group = Item::DropRarityLA();
  }
  float v = engine::Random::Range(0.0f, 1.0f);
  bool unique = isRareTreasure ? v < 0.05f : v < 0.01f;

  std::vector<const EquipBase*> candidates;
  for (const EquipBase& b : equipBases) {
    if (b.lv == lv && b.isUnique == unique &&
        std::find(group.begin(), group.end(), b.category) != group.end()) {
      candidates.push_back(&b);
    }
  }
  // The category group is given up first, keeping level and uniqueness; only if that finds nothing
  // does any level 1 template, unique or not, stand in.
  if (candidates.empty()) {
    for (const EquipBase& b : equipBases) {
      if (b.lv == lv && b.isUnique == unique) candidates.push_back(&b);
    }
  }
  if (candidates.empty()) {
    LogError("ERROR not found Equip Lv:" + std::to_string(lv));
    for (const EquipBase& b : equipBases) {
      if (b.lv == 1) candidates.push_back(&b);
    }
  }
  if (candidates.empty()) return nullptr;  // content without level-1 templates
  const EquipBase* chosen = Enhancer::PickOne(candidates);
  // One draw is tested against the whole row. A rare treasure always gets at least one affix, as
  // no draw exceeds 1.0. A draw of 0.1 gives it three affixes, but an ordinary item two.
  const std::vector<float> thresholds = isRareTreasure
                                            ? std::vector<float>{1.0f, 0.5f, 0.2f, 0.03f}
                                            : std::vector<float>{0.5f, 0.2f, 0.05f, 0.001f};
  int32_t affixNum = ProbCalc::WeightedVal(thresholds, 0);
  return std::make_shared<Equip>(chosen, SearchRandomAffixes(affixNum));
}

// Each affix rolls its own grade: 1 to 5 with 50, 30, 10, 5 and 5 percent. The same affix can come
// up twice, and a grade without affixes adds nothing, so the result may be shorter than affixNum.
std::vector<const Affix*> DB::SearchRandomAffixes(int32_t affixNum) const {
  std::vector<const Affix*> picked;
  for (int32_t i = 0; i < affixNum; ++i) {
    int32_t grade = ProbCalc::WeightedVal({0.5f, 0.2f, 0.1f, 0.05f}, 1);
    if (const Affix* a = FindRandomAffixByRarity(grade)) picked.push_back(a);
  }
  return picked;
}

const Affix* DB::FindRandomAffixByRarity(int32_t rarity) const {
  std::vector<const Affix*> graded;
  for (const Affix& a : affixes) {
    if (a.rarity == rarity) graded.push_back(&a);
  }
  if (graded.empty()) {
    LogError("No affix of grade " + std::to_string(rarity));
    return nullptr;
  }
  return Enhancer::PickOne(graded);
}

// Null when no job has this rarity; no neighbouring rarity is tried, so callers must handle it.
const Job* DB::FindJobByRarity(int32_t rarity) const {
  std::vector<const Job*> graded;
  for (const Job& j : jobs) {
    if (j.rarity == rarity) graded.push_back(&j);
  }
  if (graded.empty()) {
    LogError("No job of rarity " + std::to_string(rarity));
    return nullptr;
  }
  return Enhancer::PickOne(graded);
}

std::string DB::SearchRecipePlace(int32_t smithId) const {
  for (const PlaceUnlock& u : placeUnlocks) {
    if (u.kind != PlaceUnlock::Kind::Smith || u.val != smithId) continue;
    for (const Place& p : places) {
      if (p.id == u.placeId) return std::string(p.name).append(" ").append(u.title);
    }
    // Only the first unlock for this smithy counts: if its place is not in the list, the search
    // ends with the log line and an empty string.
    break;
  }
  LogError("No place opens smithy " + std::to_string(smithId));
  return "";
}

int32_t DB::FixedClearMin(const Place& place, int32_t advTimeLv) const {
  return place.FixedClearMin(FindPlaceUnlocksByPlaceId(place.id), advTimeLv);
}

bool DB::IsEnableInvest(const Place& place, const PlaceUnlock& pu) const {
  return place.IsEnableInvest(pu, FindPlaceUnlocksByPlaceId(place.id));
}

// The lookup falls back to the first enemy kind when "n1" is absent, so the default Attribute is
// used only when there are no enemy kinds at all.
std::vector<int32_t> DB::CalcAverageEnemyPower(const Place& place) const {
  const EnemyKind* n1 = FindEnemyKindByString("n1");
  return place.CalcAverageEnemyPower(n1 != nullptr ? n1->attribute : Attribute());
}

}  // namespace tabiji
