/*
 * Builds a shop entry whose item takes its template from the database.
 */
#include "data/Shop.h"

#include "data/DB.h"
#include "data/sheet/ShopDB.h"
#include "items/Equip.h"

namespace tabiji {

Shop::Shop(const ShopDBRow& row, const DB& db, std::shared_ptr<Equip> shown)
    : id(row._uid), shopId(row._shopId), name(row._mapName), price(row._price) {
  // Without this, a 0 matching no template would sell the first one.
  if (row._equipId == 0) return;
  shown->equipBase = db.FindEquipBase(row._equipId);
  equip = std::move(shown);
}

}  // namespace tabiji
