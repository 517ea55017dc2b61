#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ItemView.h"

namespace tabiji {

// On an item list's favourite toggle: the player's tap stores the mark. The list
// shows an item's mark without raising the toggle, so only taps arrive here.
class FavTgl : public engine::Component {
 public:
  engine::Ref<ItemView> view;

 protected:
  void Awake() override;
};

}  // namespace tabiji
