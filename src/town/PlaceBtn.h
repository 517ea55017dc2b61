#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace tabiji {

// A place on the quest map: the place it opens. The quest screen shows it,
// listens to its taps and hangs the running adventure's view on it.
class PlaceBtn : public engine::Component {
 public:
  int32_t id = 0;
};

}  // namespace tabiji
