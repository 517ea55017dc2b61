#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the place sheet: one place to adventure in.
struct PlaceDBRow : SheetRow<PlaceDBRow> {
  TABIJI_SHEET_COLUMNS(PlaceDBRow,                           // (type, column id) in sheet order
                       (int32_t, _uid),                      // place id; 0: unused row
                       (int32_t, _localId),                  // unused by the game
                       (int32_t, _rank),                     // place rank
                       (int32_t, _imgId),                    // background index
                       (std::string_view, _name),            // name
                       (int32_t, _timeMin),                  // base adventure length in minutes
                       (int32_t, _wave),                     // number of battle waves
                       (int32_t, _eType),                    // enemy group index
                       (std::span<const int32_t>, _eImage),  // enemy sprite indexes
                       (int32_t, _bossType),                 // boss type
                       (int32_t, _bossImg),                  // boss sprite index
                       (std::string_view, _bossKind),        // boss enemy kind key
                       (std::span<const int32_t>, _elvs),    // enemy level per difficulty
                       (int32_t, _eventLv),                  // trap level
                       (int32_t, _eventType),    // event type (the place keeps it minus 1)
                       (int32_t, _eventNum),     // maximum number of events
                       (int32_t, _treasureNum),  // maximum number of treasure chests
                       (int32_t, _bgm)           // music index
  )
};

// The table of the place sheet.
class PlaceDB final : public SheetTable<PlaceDB, PlaceDBRow> {
 public:
  static constexpr std::string_view NAME = "PlaceDB";
  static constexpr SheetRowRange ROWS[] = {{1, 25}};
};

}  // namespace tabiji
