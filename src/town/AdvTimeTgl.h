#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Toggle;
}

namespace tabiji {

// One length of the adventure set-up: its time multiplier (1, 2, 3).
class AdvTimeTgl : public engine::Component {
 public:
  int32_t id = 1;
  engine::Ref<engine::Toggle> toggle;
};

}  // namespace tabiji
