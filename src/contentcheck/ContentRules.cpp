/*
 * Builds the rule set for the game's own content and looks up the expected rows of a table. The
 * row ranges are copied from the ROWS of each table class, so a change there changes what the
 * checks expect.
 */
#include "contentcheck/ContentRules.h"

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

namespace tabiji {
namespace {

template <class... Tables>
void AddRows(ContentRules& rules) {
  ((rules.rows[std::string(Tables::NAME)] =
        std::vector<SheetRowRange>(std::begin(Tables::ROWS), std::end(Tables::ROWS))),
   ...);
}

}  // namespace

ContentRules ContentRules::Game() {
  ContentRules rules;
  AddRows<AffixDB, EnemyDB, EquipmentDB, GatherDB, HireDB, IngredientDB, JobDB, LvDB, PlaceDB,
          PlaceLvDB, PlayerNameDB, RecipeDB, ShopDB, SkillDB>(rules);
  // Five ranks of five places: rank r holds the ids 10 (r - 1) + 1 to 10 (r - 1) + 5.
  for (int32_t rank = 1; rank <= 5; ++rank) {
    for (int32_t k = 1; k <= 5; ++k) rules.placeIds.push_back(10 * (rank - 1) + k);
  }
  rules.finalPlaceName = "嘆きの間";
  return rules;
}

// The span points into `rows` and is valid only while that entry stays unchanged.
std::span<const SheetRowRange> ContentRules::RowsOf(std::string_view table) const {
  const auto found = rows.find(table);
  if (found == rows.end()) return {};
  return found->second;
}

}  // namespace tabiji
