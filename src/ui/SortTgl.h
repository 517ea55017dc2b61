#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ItemView.h"

namespace tabiji {

// On a sort toggle of an item list: the order it stands for, and the list it
// reorders when the player turns it on.
class SortTgl : public engine::Component {
 public:
  ItemView::SortType sortType = ItemView::SortType::New;
  engine::Ref<ItemView> view;

 protected:
  void Awake() override;
};

}  // namespace tabiji
