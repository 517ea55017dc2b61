#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the equipment sheet: one equipment template.
struct EquipmentDBRow : SheetRow<EquipmentDBRow> {
  TABIJI_SHEET_COLUMNS(EquipmentDBRow,                 // (type, column id) in sheet order
                       (int32_t, _uid),                // template id
                       (int32_t, _lv),                 // item level (drop band)
                       (std::string_view, _name),      // name; empty: unused row
                       (std::string_view, _category),  // category name
                       (bool, _rare),                  // unique template
                       (int32_t, _hp),                 // base hit points
                       (int32_t, _atk),                // base physical attack
                       (int32_t, _matk),               // base magic attack
                       (int32_t, _def),                // base defence
                       (std::span<const std::string_view>, _effect)  // extra stat strings
  )
};

// The table of the equipment sheet.
class EquipmentDB final : public SheetTable<EquipmentDB, EquipmentDBRow> {
 public:
  static constexpr std::string_view NAME = "EquipmentDB";
  static constexpr SheetRowRange ROWS[] = {{1, 149}};
};

}  // namespace tabiji
