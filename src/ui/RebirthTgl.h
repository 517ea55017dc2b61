#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace tabiji {

// One bonus toggle of the rebirth panel, on the toggle's object: which bonus it
// raises (0 experience, 1 money, any other the adventure time).
class RebirthTgl : public engine::Component {
 public:
  int32_t type = 0;
};

}  // namespace tabiji
