/*
 * Opens the sheet folder once and fills every table in LoadAll's list from it, working out the
 * steps per table type at compile time.
 */
#include "data/sheet/SheetLoader.h"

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
#include "engine/GameObject.h"

namespace tabiji {
namespace {

template <class... Tables>
int32_t LoadEach(engine::GameObject& owner, const std::filesystem::path& folder) {
  const SheetFolder opened(folder);
  // The pointer argument is always null and serves only to deduce `Table`.
  const auto loadOne = [&]<class Table>(Table*) {
    Table* table = owner.GetComponent<Table>();
    if (table == nullptr) table = &owner.AddComponent<Table>();
    return SheetLoader::Load(*table, opened) ? 1 : 0;
  };
  // The sum has no short circuit, so a file that fails adds 0 and the other tables still load. The
  // operands of + have no fixed order, so no load may rely on another.
  return (loadOne(static_cast<Tables*>(nullptr)) + ...);
}

}  // namespace

int32_t SheetLoader::LoadAll(engine::GameObject& owner, const std::filesystem::path& folder) {
  return LoadEach<AffixDB, EnemyDB, EquipmentDB, GatherDB, HireDB, IngredientDB, JobDB, LvDB,
                  PlaceDB, PlaceLvDB, PlayerNameDB, RecipeDB, ShopDB, SkillDB>(owner, folder);
}

}  // namespace tabiji
