#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRowNames.h"

namespace tabiji {

// What the content checks expect of the tables' shape and of the map, apart from
// what the game code fixes by itself (stat keys, kind names, starting equipment):
// each sheet's row names, the places in map order and the last place's name.
// Game() is the shipped game's; tests give smaller sets for small fixtures.
struct ContentRules {
  // By table name ("SkillDB"): the runs of row names, in sheet order.
  std::map<std::string, std::vector<SheetRowRange>, std::less<>> rows;
  // The place ids in sheet order; a place's rank is its id's tens digit plus one.
  std::vector<int32_t> placeIds;
  // The name of the last place of placeIds.
  std::string finalPlaceName;

  static ContentRules Game();
  // The rows of `table`; empty for a table the rules do not name.
  std::span<const SheetRowRange> RowsOf(std::string_view table) const;
};

}  // namespace tabiji
