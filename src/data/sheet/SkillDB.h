#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the skill sheet: one skill.
struct SkillDBRow : SheetRow<SkillDBRow> {
  TABIJI_SHEET_COLUMNS(SkillDBRow,                       // (type, column id) in sheet order
                       (int32_t, _uid),                  // skill id
                       (int32_t, _jobId),                // job that learns it
                       (int32_t, _lv),                   // level at which it is learnt
                       (std::string_view, _name),        // name
                       (std::string_view, _target),      // target word
                       (int32_t, _val),                  // power
                       (std::string_view, _valBase),     // attribute the power scales with
                       (float, _cd),                     // cooldown in seconds
                       (bool, _once),                    // used once per battle
                       (std::string_view, _statusType),  // status effect stat key; empty for none
                       (int32_t, _buffVal),              // status effect amount
                       (int32_t, _buffTime)              // status effect duration
  )
};

// The table of the skill sheet.
// Its row names have gaps: ID_55 and ID_108 to ID_112 do not exist, so "ID_56" is
// position 54.
class SkillDB final : public SheetTable<SkillDB, SkillDBRow> {
 public:
  static constexpr std::string_view NAME = "SkillDB";
  static constexpr SheetRowRange ROWS[] = {{1, 54}, {56, 107}, {113, 118}};
};

}  // namespace tabiji
