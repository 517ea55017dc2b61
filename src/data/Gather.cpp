/*
 * Fills a gathering spot from its row, turning material names into kinds in row order.
 */
#include "data/Gather.h"

#include "data/KeptRun.h"
#include "data/sheet/GatherDB.h"

namespace tabiji {

Gather::Gather(const GatherDBRow& row, std::vector<Ingredient::Kind>& kinds)
    : id(row._uid), num(row._num) {
  ingredientKinds = AddRun(kinds, row._ingredients.size(), "Gathering spot", id, [&](auto& kept) {
    // Each name adds exactly one kind, so the name count is the room needed.
    for (const std::string_view name : row._ingredients) {
      kept.push_back(Ingredient::GetKindByStr(name));
    }
  });
}

}  // namespace tabiji
