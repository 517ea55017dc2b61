#pragma once

#include <cstdint>
#include <memory>

namespace tabiji {

class Character;
class Skill;
class Status;

// What one firing does to one target: the rolls (critical hit, guard, evasion,
// in that order, for an attack only), and the damage, or for a heal a negative
// amount. Built once, before any damage of the firing is applied, then only
// read; ApplyDamage hands the amount to the target.
class ActResult {
 public:
  // The most one result moves hit points either way.
  static constexpr int32_t MAX_AMOUNT = 99999;

  std::shared_ptr<Character> actor;
  std::shared_ptr<Character> target;
  const Skill* skill = nullptr;
  bool evade = false;
  bool guard = false;
  bool crit = false;
  // Damage points; negative heals that many.
  int32_t dmg = 0;

  ActResult(std::shared_ptr<Character> actor, std::shared_ptr<Character> target,
            const Skill* skill);

  void ApplyDamage() const;
  bool IsHeal() const { return dmg < 0; }

 private:
  // Single-precision with truncation toward zero, as the game has always rounded.
  int32_t CalcDmg(const Status& a, const Status& t) const;
  int32_t CalcHealAmount(const Status& t) const;
};

}  // namespace tabiji
