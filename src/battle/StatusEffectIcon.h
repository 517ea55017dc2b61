#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteRef.h"

namespace tabiji {

// A small icon with a number beside it. The battle shows its effects through
// their own StatusEffect components; this plain view is for screens that want
// the picture and a count without an effect's clock.
class StatusEffectIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Label> remainTurn;

  void Init(const engine::SpriteRef& spr, int32_t remainTurn);
  // Battles have no turns; the count shown by Init stands.
  void SetTurnTxt(int32_t /*turn*/) {}
};

}  // namespace tabiji
