#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the enemy sheet: one kind of enemy.
struct EnemyDBRow : SheetRow<EnemyDBRow> {
  TABIJI_SHEET_COLUMNS(EnemyDBRow,       // (type, column id) in sheet order
                       (int32_t, _uid),  // enemy kind id
                       (std::string_view,
                        _kind),  // the key places name their enemies by ("n1"); empty: unused row
                       (int32_t, _exp),                               // base experience
                       (int32_t, _str),                               // strength
                       (int32_t, _vit),                               // vitality
                       (std::span<const int32_t>, _skillIds),         // skill ids
                       (std::span<const std::string_view>, _effects)  // stat strings
  )
};

// The table of the enemy sheet.
class EnemyDB final : public SheetTable<EnemyDB, EnemyDBRow> {
 public:
  static constexpr std::string_view NAME = "EnemyDB";
  static constexpr SheetRowRange ROWS[] = {{1, 16}};
};

}  // namespace tabiji
