/*
 * Copies one affix table row and turns its category and value into a status.
 */
#include "items/Affix.h"

#include "data/sheet/AffixDB.h"

namespace tabiji {

Affix::Affix(const AffixDBRow& row) : id(row._uid), rarity(row._rarity), val(row._val) {
  Status::ConvertStatusFromString(status, row._category, val);
}

}  // namespace tabiji
