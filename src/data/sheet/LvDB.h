#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the level sheet: the experience one level needs.
struct LvDBRow : SheetRow<LvDBRow> {
  TABIJI_SHEET_COLUMNS(LvDBRow,              // (type, column id) in sheet order
                       (int32_t, _lv),       // level
                       (int32_t, _totalExp)  // total experience needed for this level
  )
};

// The table of the level sheet.
class LvDB final : public SheetTable<LvDB, LvDBRow> {
 public:
  static constexpr std::string_view NAME = "LvDB";
  static constexpr SheetRowRange ROWS[] = {{1, 200}};
};

}  // namespace tabiji
