#include "battle/StatusEffectIcon.h"

#include <string>

namespace tabiji {

void StatusEffectIcon::Init(const engine::SpriteRef& spr, int32_t turn) {
  if (engine::Image* i = image.Get()) i->SetSprite(spr);
  if (engine::Label* l = remainTurn.Get()) l->SetText(std::to_string(turn));
}

}  // namespace tabiji
