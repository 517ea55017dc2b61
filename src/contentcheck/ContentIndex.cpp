/*
 * Turns the loaded sheets into sets and maps for lookup by key. Rows are taken through
 * ForEachKept, so a record the database would skip does not count as defined; only levelCount is
 * taken from the raw row count.
 */
#include "contentcheck/ContentIndex.h"

#include "contentcheck/ContentSheets.h"

namespace tabiji {
namespace {

template <class Sheet>
std::set<int32_t> KeptIds(const Sheet& sheet) {
  std::set<int32_t> ids;
  sheet.ForEachKept([&](const auto& row, const std::string&) { ids.insert(row._uid); });
  return ids;
}

}  // namespace

ContentIndex::ContentIndex(const ContentSheets& sheets)
    : jobs(KeptIds(sheets.jobs)),
      skills(KeptIds(sheets.skills)),
      templates(KeptIds(sheets.equipment)),
      gathers(KeptIds(sheets.gathers)),
      shops(KeptIds(sheets.shops)),
      hires(KeptIds(sheets.hires)),
      unlocks(KeptIds(sheets.unlocks)),
      levelCount(static_cast<int32_t>(sheets.levels.Rows().size())) {
  sheets.recipes.ForEachKept([&](const RecipeDBRow& row, const std::string&) {
    if (row._smithId != 0) smithies.insert(row._smithId);
  });
  sheets.enemies.ForEachKept(
      [&](const EnemyDBRow& row, const std::string&) { enemyKinds.emplace(row._kind); });
  int32_t position = 0;
  sheets.places.ForEachKept([&](const PlaceDBRow& row, const std::string&) {
    // The position advances even when a repeated id is not stored: ids 1, 1, 2 leave place 1 at 0
    // and place 2 at 2.
    places.emplace(row._uid, PlaceInfo{row._rank, position++});
  });
  sheets.unlocks.ForEachKept([&](const PlaceLvDBRow& row, const std::string&) {
    unlocksByPlace[row._placeId].push_back(&row);
  });
  sheets.ingredients.ForEachKept([&](const IngredientDBRow& row, const std::string&) {
    materials[{row._rank, Ingredient::GetKindByStr(row._category)}].insert(row._rarity);
    raritiesByRank[row._rank].insert(row._rarity);
  });
}

bool ContentIndex::HasMaterial(int32_t rank, Ingredient::Kind kind) const {
  return materials.contains({rank, kind});
}

// The ranks that the design check derives from positive place ids start at 1, so the 0 for an
// unknown place matches none of them.
int32_t ContentIndex::RankOfPlace(int32_t placeId) const {
  const auto found = places.find(placeId);
  return found == places.end() ? 0 : found->second.rank;
}

}  // namespace tabiji
