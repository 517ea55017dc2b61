#pragma once

#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "items/Item.h"

namespace tabiji {

// On one category tab of the inventory screen: the categories it lists. A tab
// that lists materials is a materials tab, which has no equipment counter.
class ItemKindTgl : public engine::Component {
 public:
  std::vector<Item::Category> categories;

  bool IsIngredientTab() const {
    return std::find(categories.begin(), categories.end(), Item::Category::ingredient) !=
           categories.end();
  }
};

}  // namespace tabiji
