#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the affix sheet: one affix an equipment item may carry.
struct AffixDBRow : SheetRow<AffixDBRow> {
  TABIJI_SHEET_COLUMNS(AffixDBRow,                     // (type, column id) in sheet order
                       (int32_t, _uid),                // affix id
                       (int32_t, _rarity),             // affix grade, 1 to 5
                       (std::string_view, _category),  // the stat key the affix raises
                       (int32_t, _val)                 // the amount
  )
};

// The table of the affix sheet.
class AffixDB final : public SheetTable<AffixDB, AffixDBRow> {
 public:
  static constexpr std::string_view NAME = "AffixDB";
  static constexpr SheetRowRange ROWS[] = {{1, 55}};
};

}  // namespace tabiji
