#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the place development sheet: one unlock of a place.
struct PlaceLvDBRow : SheetRow<PlaceLvDBRow> {
  TABIJI_SHEET_COLUMNS(PlaceLvDBRow,                // (type, column id) in sheet order
                       (int32_t, _uid),             // unlock id; 0 or less: unused row
                       (int32_t, _placeId),         // owning place
                       (int32_t, _openUid),         // unlock that must be open first
                       (int32_t, _point),           // cost in place points
                       (std::string_view, _title),  // title
                       (std::string_view, _desc),   // description pattern, filled with _val
                       (std::string_view, _kind),   // unlock kind name
                       (int32_t, _val)  // the kind's value (facility id, smithy id, bonus amount)
  )
};

// The table of the place development sheet.
class PlaceLvDB final : public SheetTable<PlaceLvDB, PlaceLvDBRow> {
 public:
  static constexpr std::string_view NAME = "PlaceLvDB";
  static constexpr SheetRowRange ROWS[] = {{1, 131}};
};

}  // namespace tabiji
