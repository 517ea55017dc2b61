#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the recipe sheet: one craftable item.
struct RecipeDBRow : SheetRow<RecipeDBRow> {
  TABIJI_SHEET_COLUMNS(RecipeDBRow,           // (type, column id) in sheet order
                       (int32_t, _uid),       // recipe id
                       (int32_t, _rank),      // rank of the recipe and of its materials
                       (int32_t, _smithId),   // smithy that teaches it
                       (int32_t, _targetId),  // equipment template made; 0: unused row
                       (std::span<const std::string_view>, _ings),  // material kind names
                       (std::span<const int32_t>, _ingNums)  // amount of each material, by position
  )
};

// The table of the recipe sheet.
class RecipeDB final : public SheetTable<RecipeDB, RecipeDBRow> {
 public:
  static constexpr std::string_view NAME = "RecipeDB";
  static constexpr SheetRowRange ROWS[] = {{1, 130}};
};

}  // namespace tabiji
