#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "town/PlaceUnlock.h"

namespace engine {
class Label;
}

namespace tabiji {

// One entry of the place screen's menu: the set-up, the development list or a
// facility, standing for the unlock it opens.
class PlaceDetailBtn : public engine::Component {
 public:
  PlaceUnlock::Kind kind = PlaceUnlock::Kind::Unknown;
  engine::Ref<engine::Label> title;
  // The screen's fixed entries are owned by the screen; the others are records
  // of the game database.
  const PlaceUnlock* placeUnlock = nullptr;

  void Init(const PlaceUnlock& unlock);
};

}  // namespace tabiji
