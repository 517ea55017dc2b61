#pragma once

namespace tabiji {

class ContentIndex;
class ContentReport;
struct ContentRules;
struct ContentSheets;

// The checks of what the game's design needs from the content as a whole: the
// map of places and how it opens up from the first place, the facilities and
// materials of every rank, equipment and affixes for every drop, what a new game
// hands out (the first party's jobs, equipment, recipes and materials), the
// length of the first place's adventures and the price of developing a place.
class DesignCheck {
 public:
  static void Run(const ContentSheets& sheets, const ContentIndex& index, const ContentRules& rules,
                  ContentReport& report);
};

}  // namespace tabiji
