#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteRef.h"

namespace tabiji {

class Player;

// One party position (1 to 5) of the status screen: the member there, with
// portrait, name and level, or the empty look. A tap empties a filled position
// or offers the adventurers outside the party for an empty one.
class TacticsPlayerBtn : public engine::Component {
 public:
  int32_t position = 0;
  std::shared_ptr<Player> player;
  engine::Ref<engine::Image> image;
  // The sprite of an empty position.
  engine::SpriteRef nonPlayer;
  engine::Ref<engine::Image> playerImage;
  engine::Ref<engine::GameObject> playerParent;
  engine::Ref<engine::GameObject> nonPlayerParent;
  engine::Ref<engine::Label> desc;

  void Init(std::shared_ptr<Player> p);
  void Tap();
};

}  // namespace tabiji
