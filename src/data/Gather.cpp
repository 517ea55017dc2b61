#include "data/Gather.h"

#include "data/sheet/GatherDB.h"

namespace tabiji {

Gather::Gather(const GatherDBRow& row) : id(row._uid), num(row._num) {
  ingredientKinds.reserve(row._ingredients.size());
  for (const std::string_view name : row._ingredients) {
    ingredientKinds.push_back(Ingredient::GetKindByStr(name));
  }
}

}  // namespace tabiji
