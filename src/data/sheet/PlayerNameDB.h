#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRow.h"
#include "data/sheet/SheetTable.h"

namespace tabiji {

// A row of the player name sheet: one name for new players.
struct PlayerNameDBRow : SheetRow<PlayerNameDBRow> {
  TABIJI_SHEET_COLUMNS(PlayerNameDBRow,           // (type, column id) in sheet order
                       (int32_t, _uid),           // unused by the game
                       (std::string_view, _name)  // a name for new players
  )
};

// The table of the player name sheet.
class PlayerNameDB final : public SheetTable<PlayerNameDB, PlayerNameDBRow> {
 public:
  static constexpr std::string_view NAME = "PlayerNameDB";
  static constexpr SheetRowRange ROWS[] = {{1, 177}};
};

}  // namespace tabiji
