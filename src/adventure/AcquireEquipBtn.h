#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace tabiji {

class Item;
class ItemIcon;

// A piece of equipment won on an adventure, as an icon of the result panel.
class AcquireEquipBtn : public engine::Component {
 public:
  engine::Ref<ItemIcon> itemIcon;

  void Init(std::shared_ptr<const Item> i);
};

}  // namespace tabiji
