#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the gathering sheet: one gathering spot.
struct GatherDBRow : SheetRow<GatherDBRow> {
  TABIJI_SHEET_COLUMNS(GatherDBRow,             // (type, column id) in sheet order
                       (int32_t, _uid),         // gathering spot id
                       (int32_t, _num),         // amount gathered
                       (int32_t, _bigsuccess),  // unused by the game
                       (std::span<const std::string_view>, _ingredients)  // material kind names
  )
};

// The table of the gathering sheet.
class GatherDB final : public SheetTable<GatherDB, GatherDBRow> {
 public:
  static constexpr std::string_view NAME = "GatherDB";
  static constexpr SheetRowRange ROWS[] = {{1, 25}};
};

}  // namespace tabiji
