#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the hiring sheet: one hiring offer.
struct HireDBRow : SheetRow<HireDBRow> {
  TABIJI_SHEET_COLUMNS(
      HireDBRow, (int32_t, _uid),  // hiring offer id
      (int32_t, _rank),            // unused by the game
      (std::string_view, _name),   // offer name
      (int32_t, _money),           // price
      (int32_t, _attribute),       // the highest value of each of the recruit's random attributes
      (std::span<const int32_t>, _jobIds)  // jobs the recruit may have
  )
};

// The table of the hiring sheet.
class HireDB final : public SheetTable<HireDB, HireDBRow> {
 public:
  static constexpr std::string_view NAME = "HireDB";
  static constexpr SheetRowRange ROWS[] = {{1, 13}};
};

}  // namespace tabiji
