#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the shop sheet: one item on sale.
struct ShopDBRow : SheetRow<ShopDBRow> {
  TABIJI_SHEET_COLUMNS(ShopDBRow,                     // (type, column id) in sheet order
                       (int32_t, _uid),               // shop key a shop unlock lists its wares by
                       (int32_t, _shopId),            // kept, read by nothing
                       (std::string_view, _mapName),  // entry name
                       (int32_t, _equipId),           // equipment template sold; 0 for none
                       (std::span<const int32_t>, _affixIds),  // unused by the game
                       (int32_t, _skillId),                    // unused by the game
                       (int32_t, _price)                       // price
  )
};

// The table of the shop sheet.
class ShopDB final : public SheetTable<ShopDB, ShopDBRow> {
 public:
  static constexpr std::string_view NAME = "ShopDB";
  static constexpr SheetRowRange ROWS[] = {{1, 14}};
};

}  // namespace tabiji
