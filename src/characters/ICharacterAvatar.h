#pragma once

#include "engine/Component.h"

namespace tabiji {

class Character;
class StatusEffect;

// What a character needs from its picture on the battle screen: a place for the
// icons of the effects on it and a hit-point bar to redraw. The battle display's
// avatar component implements it; a character holds it by a weak handle, so an
// avatar destroyed with its wave simply reads as no avatar.
class ICharacterAvatar : public engine::Component {
 public:
  // Puts the effect's icon object among the avatar's effect icons.
  virtual void SetStatusEffectGoParent(StatusEffect& statusEffect) = 0;
  virtual void SetHPParts(const Character& character) = 0;
};

}  // namespace tabiji
