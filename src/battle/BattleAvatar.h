#pragma once

#include <cstdint>

#include "characters/ICharacterAvatar.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace tabiji {

class Character;

// One fighter on the battle screen: picture, name, hit points as a bar and as
// "35/120", the act bars under actParent and the effect icons under
// statusEffectIconParent. It only shows; the battle decides what and when.
class BattleAvatar : public ICharacterAvatar {
 public:
  // The party slot 1..6; party avatars only.
  int32_t position = 0;
  engine::Ref<engine::Label> hpTxt;
  engine::Ref<engine::Label> nameTxt;
  engine::Ref<engine::Image> hpBar;
  engine::Ref<engine::Image> portrait;
  engine::Ref<engine::GameObject> actParent;
  engine::Ref<engine::GameObject> statusEffectIconParent;

  void Init(const Character& c);
  void SetStatusEffectGoParent(StatusEffect& s) override;
  void ShowAvatar(bool show);
  void SetHPParts(const Character& character) override;
  // An enemy's picture turns red and fades out; a fallen party member stays as is.
  void Dead(const Character& c);

  // How long a fallen enemy takes to fade.
  static constexpr float DEAD_FADE = 1.0f;
};

}  // namespace tabiji
