#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the job sheet: one job.
struct JobDBRow : SheetRow<JobDBRow> {
  TABIJI_SHEET_COLUMNS(JobDBRow,                    // (type, column id) in sheet order
                       (int32_t, _uid),             // job id
                       (int32_t, _rank),            // job rank
                       (int32_t, _imgId),           // sprite index
                       (std::string_view, _name),   // name; empty: unused row
                       (int32_t, _expMulti),        // unused by the game
                       (int32_t, _damageEffectId),  // hit effect index
                       (std::span<const std::string_view>, _equipKinds),  // equipment group names
                       (std::span<const std::string_view>,
                        _effects),  // stat strings of the job's level bonuses
                       (std::span<const int32_t>,
                        _effectLvs)  // the level of each bonus, by position
  )
};

// The table of the job sheet.
class JobDB final : public SheetTable<JobDB, JobDBRow> {
 public:
  static constexpr std::string_view NAME = "JobDB";
  static constexpr SheetRowRange ROWS[] = {{1, 23}};
};

}  // namespace tabiji
