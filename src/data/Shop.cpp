#include "data/Shop.h"

#include "data/DB.h"
#include "data/sheet/ShopDB.h"
#include "items/Equip.h"

namespace tabiji {

Shop::Shop(const ShopDBRow& row, const DB& db)
    : id(row._uid), shopId(row._shopId), name(row._mapName), price(row._price) {
  if (row._equipId != 0) equip = std::make_shared<Equip>(db.FindEquipBase(row._equipId));
}

}  // namespace tabiji
