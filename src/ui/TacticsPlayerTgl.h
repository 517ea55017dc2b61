#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace tabiji {

class Player;

// One candidate in the chooser of an adventurer for an empty party position.
class TacticsPlayerTgl : public engine::Component {
 public:
  std::shared_ptr<Player> player;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Label> nameTxt;
  engine::Ref<engine::Label> lvTxt;

  void Init(std::shared_ptr<Player> p);
  void Tap();
};

}  // namespace tabiji
