#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleAvatar.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

namespace tabiji {

class Act;
class ActResult;
class Character;
class Skill;
class StatusEffect;

// The battle screen's display: the six party slots and the wave's enemy
// avatars, their act bars and effect icons, the wave caption, the damage and
// skill pop-ups and hit effects, and the speed and pause controls, which act on
// the game's time scale (so acts, effect clocks, delays and tweens follow them
// together). It changes nothing of the battle's state.
class BattleView : public engine::Component {
 public:
  // Indices into hitEffects that the rules fix; the others are the jobs'.
  static constexpr int32_t ENEMY_HIT_EFFECT = 1;
  static constexpr int32_t STATUS_HIT_EFFECT = 5;
  static constexpr int32_t HEAL_HIT_EFFECT = 6;
  static constexpr int32_t PARTY_SLOTS = 6;
  static constexpr float FAST_SPEED = 3.0f;

  engine::Template statusEffectPrefab;
  // A rich-text label.
  engine::Template damageTxtPrefab;
  engine::Ref<engine::Label> waveTxt;
  engine::Template enemyAvatarPrefab;
  engine::Template playerAvatarPrefab;
  // A cooldown bar carrying an Act.
  engine::Template actPrefab;
  engine::Ref<engine::GameObject> playerAvatarParent;
  engine::Ref<engine::GameObject> enemyAvatarParent;
  // Enemy position p stands at placeholder p - 1.
  std::vector<engine::Ref<engine::GameObject>> enemyPositions;
  engine::Ref<engine::Toggle> speedTgl;
  engine::Ref<engine::Toggle> stopTgl;
  std::vector<engine::Template> hitEffects;
  // Its first label shows the skill's name.
  engine::Template skillPopupPrefab;
  std::vector<engine::Ref<BattleAvatar>> playerAvatars;

  void GenPlayerAvatars();
  // The member's slot faded in, or a new enemy avatar at its placeholder;
  // nullptr (with a log line) when there is nowhere to show the character.
  BattleAvatar* GenAvatar(Character& c);
  // One act per usable skill under the avatar's act area.
  std::vector<Act*> GenActs(const std::shared_ptr<Character>& c);
  StatusEffect* GenStatusEffect(const Skill* s);
  void SetWave(int32_t wave);
  void AttackMove(Character& /*c*/) {}
  void DamagedMove(Character& c);
  void SetSpeed();
  void OnSpeedTglChanged(bool isOn);
  void OVCStopTgl(bool isOn);
  void ShowAct(const ActResult& state);
  void ShowDamage(const ActResult& result);

  // The damage pop-up's rich text.
  static std::string DamageText(const ActResult& result);
  // Which of hitEffects a result plays.
  static int32_t HitEffectIndex(const ActResult& result);

  // How long each kind of pop-up stays, and how it moves.
  static constexpr float AVATAR_FADE_IN = 0.3f;
  static constexpr float DAMAGE_RISE = 5.0f;
  static constexpr float DAMAGE_MOVE_TIME = 0.3f;
  static constexpr float DAMAGE_LIFE = 0.5f;
  static constexpr float HIT_EFFECT_LIFE = 1.0f;
  // Above an enemy's origin, so the effect covers the picture, not the feet.
  static constexpr float ENEMY_HIT_EFFECT_Y = 50.0f;
  static constexpr float SKILL_POPUP_RISE = 15.0f;
  static constexpr float SKILL_POPUP_LIFE = 1.0f;
  static constexpr float DAMAGED_TINT = 0.1f;

 private:
  void ShowActEffect(const ActResult& result, engine::GameObject& avatar);
  void ShowSkillPopup(const ActResult& result, engine::GameObject& avatar);
};

}  // namespace tabiji
