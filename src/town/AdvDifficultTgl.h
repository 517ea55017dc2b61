#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Toggle;
}

namespace tabiji {

// One difficulty of the adventure set-up: its id (1, 2, 3, matching the
// place's enemy levels) and the mark shown once it was cleared at the place.
class AdvDifficultTgl : public engine::Component {
 public:
  int32_t id = 1;
  engine::Ref<engine::GameObject> isCleared;
  engine::Ref<engine::Toggle> toggle;
};

}  // namespace tabiji
