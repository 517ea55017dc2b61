#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the material sheet: one material.
struct IngredientDBRow : SheetRow<IngredientDBRow> {
  TABIJI_SHEET_COLUMNS(IngredientDBRow,                // (type, column id) in sheet order
                       (int32_t, _uid),                // material id
                       (int32_t, _rank),               // material rank
                       (int32_t, _rarity),             // material rarity
                       (std::string_view, _name),      // name
                       (std::string_view, _category),  // material kind name
                       (int32_t, _imgId)               // sprite index
  )
};

// The table of the material sheet.
class IngredientDB final : public SheetTable<IngredientDB, IngredientDBRow> {
 public:
  static constexpr std::string_view NAME = "IngredientDB";
  static constexpr SheetRowRange ROWS[] = {{1, 49}};
};

}  // namespace tabiji
