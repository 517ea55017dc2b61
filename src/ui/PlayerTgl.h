#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace tabiji {

class Player;

// One entry of the status screen's roster: the adventurer's portrait, name,
// level and, for a party member, the party position. `pointer` is the entry's
// place in the list.
class PlayerTgl : public engine::Component {
 public:
  std::shared_ptr<Player> player;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Label> nameTxt;
  engine::Ref<engine::Label> lvTxt;
  // Hidden in the template; shown for a party member.
  engine::Ref<engine::Label> partyPositionTxt;
  // The job's name; may be absent.
  engine::Ref<engine::Label> jobTxt;
  int32_t pointer = 0;

  void Init(std::shared_ptr<Player> p, int32_t index);
};

}  // namespace tabiji
