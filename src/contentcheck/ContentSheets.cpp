/*
 * Loads the sheets one after another into one report; the order of the arguments to `load` is the
 * order in which their faults appear.
 */
#include "contentcheck/ContentSheets.h"

#include "contentcheck/ContentRules.h"

namespace tabiji {

void ContentSheets::Load(const std::filesystem::path& folder, const ContentRules& rules,
                         ContentReport& report) {
  const auto load = [&](auto&... sheets) {
    (sheets.Load(folder, rules.RowsOf(sheets.NAME), report), ...);
  };
  load(affixes, enemies, equipment, gathers, hires, ingredients, jobs, levels, places, unlocks,
       playerNames, recipes, shops, skills);
}

}  // namespace tabiji
