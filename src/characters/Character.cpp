/*
 * Implements the hit-point and status-effect rules shared by everything that fights. IsDead
 * follows currentHp, and ApplyDamage also publishes its amount once the new value is set. The
 * maximum comes from the virtual TotalStatus, so the sources a subclass sums decide where healing
 * stops. StackStatusEffect clears away an effect of the same type before AddStatusEffect appends
 * the new one and passes it to the avatar. The effect list holds weak handles, so walks over it
 * must expect entries that have gone.
 */
#include "characters/Character.h"

#include <algorithm>

#include "characters/Skill.h"
#include "characters/StatMath.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "characters";

// The returned pointer looks into the skill's own optional, so it is valid no longer than that
// skill. Effects with no skill or no base block give nullptr and take no part in type matching or
// stat sums.
const StatusEffectBase* BaseOf(const StatusEffect& se) {
  if (se.skill == nullptr || !se.skill->statusEffectBase) return nullptr;
  return &*se.skill->statusEffectBase;
}

}  // namespace

// IsDead is derived from currentHp and relies on currentHp being declared, and so initialised,
// before it.
Character::Character()
    : IsDead(currentHp.Select([](int32_t hp) { return hp <= 0; }).ToReadOnlyReactiveProperty()) {}

float Character::HPRatio() const {
  const int32_t max = TotalStatus().Hp();
  if (max <= 0) return 0.0f;
  return static_cast<float>(CurrentHP()) / static_cast<float>(max);
}

void Character::ApplyDamage(int32_t dmg) {
  // The maximum caps heals alone. With 80 of 100 points, -50 gives 130 and is cut to 100; with 150
  // of 100 points, damage of 10 leaves 140.
  const int64_t upper = dmg <= 0 ? TotalStatus().Hp() : MAX_HP_AFTER_DAMAGE;
  // The subtraction is done in 64 bits because an extreme dmg could overflow int32_t.
  const int64_t next = static_cast<int64_t>(CurrentHP()) - dmg;
  // Written as min then max: a maximum below 0 (a large negative hp modifier)
  // must still give 0, not an inverted range.
  currentHp.SetValue(static_cast<int32_t>(std::max<int64_t>(0, std::min(next, upper))));
  // Subscribers get the requested amount, not the change after clamping: 30 damage on 10 points
  // reports 30.
  OnHPChangeSubject.OnNext(dmg);
}

void Character::RestoreHP() {
  currentHp.SetValue(TotalStatus().Hp());
}

int32_t Character::TrapDamage(int32_t percent) const {
  return StatMath::Truncate(static_cast<float>(percent) / 100.0f * static_cast<float>(CurrentHP()));
}

void Character::Init() {
  // Effects go before the refill, since the subclasses count them in TotalStatus and an old bonus
  // would otherwise raise the starting points.
  statusEffects.clear();
  RestoreHP();
}

void Character::AddStatusEffect(StatusEffect& se) {
  engine::Ref<StatusEffect> ref(&se);
  if (!ref.Alive()) {
    // Only scene objects can be held weakly; a loose component would dangle.
    engine::Log::Error(CHANNEL, "Status effect is not in the scene: " + name);
    return;
  }
  statusEffects.push_back(ref);
  if (ICharacterAvatar* a = avatar.Get()) {
    a->SetStatusEffectGoParent(se);
  } else {
    const std::string skillName = se.skill != nullptr ? std::string(se.skill->name) : std::string();
    engine::Log::Error(CHANNEL, "Critical Error:Target not found:" + skillName);
  }
}

bool Character::RemoveStatusEffect(const StatusEffect& se) {
  // Matching is by address, so another effect of the same type is not removed.
  auto it = std::find_if(statusEffects.begin(), statusEffects.end(),
                         [&](const engine::Ref<StatusEffect>& r) { return r.Get() == &se; });
  if (it == statusEffects.end()) return false;
  statusEffects.erase(it);
  return true;
}

StatusEffect* Character::FindDuplicatedStatusEffect(const StatusEffect& se) const {
  const StatusEffectBase* wanted = BaseOf(se);
  if (wanted == nullptr) return nullptr;
  for (const auto& ref : statusEffects) {
    StatusEffect* on = ref.Get();
    if (on == nullptr) continue;
    const StatusEffectBase* base = BaseOf(*on);
    if (base != nullptr && base->effectType == wanted->effectType) return on;
  }
  return nullptr;
}

void Character::StackStatusEffect(StatusEffect& se) {
  if (StatusEffect* old = FindDuplicatedStatusEffect(se)) {
    if (old == &se) return;  // already on; a second entry would count it twice
    // The old effect leaves the list before its object is destroyed, and the object is destroyed
    // only if the effect really was listed.
    if (RemoveStatusEffect(*old) && old->HasGameObject())
      old->GetScene().Destroy(old->GetGameObject());
  }
  AddStatusEffect(se);
}

void Character::SetHPParts() {
  if (ICharacterAvatar* a = avatar.Get()) a->SetHPParts(*this);
}

std::vector<Status> Character::StatusEffectBlocks() const {
  std::vector<Status> blocks;
  for (const auto& ref : statusEffects) {
    const StatusEffect* se = ref.Get();
    if (se == nullptr) continue;
    if (const StatusEffectBase* base = BaseOf(*se)) blocks.push_back(base->status);
  }
  return blocks;
}

}  // namespace tabiji
