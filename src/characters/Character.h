#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "characters/ICharacterAvatar.h"
#include "characters/Status.h"
#include "characters/StatusEffect.h"
#include "engine/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/ReadOnlyReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/widgets/SpriteRef.h"

namespace tabiji {

class Act;
class Skill;

// Everything that fights: current hit points (observable, with the derived dead
// flag), the status effects on it during a battle and the stream that reports
// every applied damage or heal. TotalStatus always reads as summed from its
// sources at the time of the call (a player keeps its sum until one changes). At most one effect of
// each effect type is on a character when effects are put on through StackStatusEffect. Characters
// are held by shared pointer (the roster, a battle wave); they are neither copied nor moved.
class Character {
 public:
  // Damage never takes hit points above this, whatever the maximum.
  static constexpr int32_t MAX_HP_AFTER_DAMAGE = 99999;

  // The on-screen avatar while a battle is shown; gone otherwise.
  engine::Ref<ICharacterAvatar> avatar;
  std::string name;
  // A player: 0 outside the party, 1..5 a party slot. An enemy: its place in the wave.
  int32_t position = 0;
  // The action slots of the battle being shown, one per usable skill; they go
  // with the avatar they hang from.
  std::vector<engine::Ref<Act>> acts;
  // The effect components on the character, oldest first. A destroyed component
  // reads as gone and no longer counts.
  std::vector<engine::Ref<StatusEffect>> statusEffects;
  // 0 until restored.
  engine::ReactiveProperty<int32_t> currentHp{0};
  // True while the current hit points are 0 or less.
  engine::ReadOnlyReactiveProperty<bool> IsDead;
  // The amount of every ApplyDamage, after the hit points changed.
  engine::Subject<int32_t> OnHPChangeSubject;

  Character();
  virtual ~Character() = default;
  Character(const Character&) = delete;
  Character& operator=(const Character&) = delete;

  virtual Status TotalStatus() const { return totalStatus_; }
  virtual engine::SpriteRef GetSprite() const = 0;
  virtual std::vector<const Skill*> GetSkills() const = 0;

  // The combat power shown to the player.
  int32_t Power() const { return TotalStatus().Power(); }
  int32_t CurrentHP() const { return currentHp.Value(); }
  // Current over maximum hit points; 0 when the maximum is not positive.
  float HPRatio() const;

  // Positive is damage, zero or negative a heal (never above the maximum).
  void ApplyDamage(int32_t dmg);
  void RestoreHP();
  void SetCurrentHP(int32_t val) { currentHp.SetValue(val); }
  // `percent` of the current hit points, truncated; the caller applies it.
  int32_t TrapDamage(int32_t percent) const;
  // A fresh start: no effects, full hit points.
  void Init();

  // Appends the effect and hands it to the avatar for display. Without an avatar
  // it is logged and the effect stays in the list undisplayed.
  void AddStatusEffect(StatusEffect& se);
  // Whether it was on the character.
  bool RemoveStatusEffect(const StatusEffect& se);
  // The first effect on the character of the same effect type as `se`, or nullptr.
  StatusEffect* FindDuplicatedStatusEffect(const StatusEffect& se) const;
  // How an active effect lands: an effect of the same type is taken off and its
  // object destroyed, then `se` is added. A newer effect thus replaces an older
  // one of its type and restarts the duration.
  void StackStatusEffect(StatusEffect& se);

  // Asks the avatar, if any, to redraw the hit-point bar.
  void SetHPParts();

 protected:
  void SetTotalStatus(const Status& status) { totalStatus_ = status; }
  // The stat block of each live effect on the character, in list order.
  std::vector<Status> StatusEffectBlocks() const;

 private:
  // Behind the base property only; the subclasses compute their own.
  Status totalStatus_;
};

}  // namespace tabiji
