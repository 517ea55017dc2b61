#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Label.h"
#include "items/Bodypart.h"
#include "ui/ItemIcon.h"

namespace tabiji {

class Player;

// One equipment slot of the status screen: the worn item's icon, or the slot's
// name on a neutral frame when it is empty. A tap opens the item picker for it.
class BodypartBtn : public engine::Component {
 public:
  Bodypart bodypart = Bodypart::unknown;
  engine::Ref<ItemIcon> itemIcon;
  engine::Ref<engine::Label> equipNameTxt;
  // May be absent.
  engine::Ref<engine::Label> equipStatsTxt;

  // The slot's name as the game writes it ("right" ... "acc").
  static std::string_view NameOf(Bodypart bp);

  void Show(const Player& p);
  void Tap();
};

}  // namespace tabiji
