#include "battle/ActResult.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/Skill.h"
#include "characters/Status.h"
#include "core/ProbCalc.h"
#include "engine/Random.h"

namespace tabiji {
namespace {

// The evasion every target has before the attacker's hit is taken off.
constexpr int32_t BASE_EVADE = 20;
// A critical hit multiplies by (CritDmg + this) percent: 1.30 to 3.30.
constexpr int32_t BASE_CRIT_DMG = 130;

// Float to int toward zero, kept inside [lo, hi] first so a huge value cannot overflow.
int32_t TruncateClamped(float value, int32_t lo, int32_t hi) {
  if (!(value >= static_cast<float>(lo))) return lo;  // NaN too
  if (value >= static_cast<float>(hi)) return hi;
  return std::clamp(static_cast<int32_t>(value), lo, hi);
}

}  // namespace

ActResult::ActResult(std::shared_ptr<Character> actor, std::shared_ptr<Character> target,
                     const Skill* skill)
    : actor(std::move(actor)), target(std::move(target)), skill(skill) {
  if (this->skill == nullptr || this->actor == nullptr || this->target == nullptr) return;
  const Status t = this->target->TotalStatus();
  if (this->skill->val > 0) {
    const Status a = this->actor->TotalStatus();
    crit = ProbCalc::Try(a.CritPer());
    guard = ProbCalc::Try(t.Guard());
    evade = ProbCalc::Try(t.Evade() + BASE_EVADE - a.Hit());
    dmg = CalcDmg(a, t);
  } else if (this->skill->val < 0) {
    dmg = CalcHealAmount(t);
  }
}

int32_t ActResult::CalcDmg(const Status& a, const Status& t) const {
  const int32_t base = skill->valBase == Skill::ValBase::INT ? a.Matk() : a.Atk();
  const float r = engine::Random::Range(0.5f, 1.0f);
  const float raw = r * static_cast<float>(base) * skill->Dmg() - static_cast<float>(t.Def() / 4);
  int32_t value = TruncateClamped(raw, 1, MAX_AMOUNT);
  if (crit) {
    value =
        static_cast<int32_t>(static_cast<float>((a.CritDmg() + BASE_CRIT_DMG) * value) / 100.0f);
  }
  if (evade) return 0;
  if (guard) return static_cast<int32_t>(static_cast<float>(value) * 0.5f);
  return value;
}

int32_t ActResult::CalcHealAmount(const Status& t) const {
  return TruncateClamped(skill->Dmg() * static_cast<float>(t.Hp()), -MAX_AMOUNT, -1);
}

void ActResult::ApplyDamage() const {
  if (target) target->ApplyDamage(dmg);
}

}  // namespace tabiji
