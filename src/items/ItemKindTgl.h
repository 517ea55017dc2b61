#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "items/Item.h"

namespace engine {
class Toggle;
}

namespace tabiji {

// One category tab of the crafting or the inventory screen: the item categories
// it lists (recipes of, or items of), and the toggle the player switches it on
// with. Both are set by the scene; the screen reacts to the toggle.
class ItemKindTgl : public engine::Component {
 public:
  std::vector<Item::Category> categories;
  engine::Ref<engine::Toggle> toggle;
};

}  // namespace tabiji
