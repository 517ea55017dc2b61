/*
 * Runs the icon and timer of one battle effect. Init draws the icon and value, derives OnEnd from
 * spentTime, then subscribes to the frame updates that advance it. The duration comes from the
 * skill on each query, so OnEnd and the ratio follow the bound skill.
 */
#include "characters/StatusEffect.h"

#include <string>

#include "characters/Skill.h"
#include "engine/Scene.h"
#include "engine/reactive/Observables.h"

namespace tabiji {

void StatusEffect::Init(const Skill* skill) {
  this->skill = skill;
  if (icon) icon->SetSprite(GetSprite());
  if (value) {
    const bool taunt = skill != nullptr && skill->statusEffectBase &&
                       skill->statusEffectBase->effectType == "taunt";
    const int32_t val =
        skill != nullptr && skill->statusEffectBase ? skill->statusEffectBase->val : 0;
    value->SetText(taunt ? std::string() : std::to_string(val));
  }
  // With no skill or no status effect the duration is 0, so 0 >= 0 already holds.
  OnEnd = spentTime.Select([this](float spent) { return spent >= TotalEffectTime(); })
              .ToReadOnlyReactiveProperty();
  // Ends the earlier subscription, so a repeated Init does not count each frame twice.
  clock_.Dispose();
  // A standalone component (a unit test without a scene) has no frames to count.
  if (!HasGameObject()) return;
  clock_ = engine::Observables::EveryUpdate(GetScene())
               .TakeUntilDestroy(*this)
               .Subscribe([this](int64_t) {
                 if (!stopMode) spentTime.SetValue(spentTime.Value() + GetTime().deltaTime);
               });
}

float StatusEffect::TotalEffectTime() const {
  if (skill == nullptr || !skill->statusEffectBase) return 0.0f;
  return static_cast<float>(skill->statusEffectBase->affectTime);
}

float StatusEffect::RemainTimeRatio() const {
  const float total = TotalEffectTime();
  // Avoids dividing by zero; otherwise 3 of 12 seconds gives 0.25.
  if (total <= 0.0f) return 1.0f;
  return spentTime.Value() / total;
}

engine::SpriteRef StatusEffect::GetSprite() const {
  if (skill == nullptr || !skill->statusEffectBase) return {"skills", 0};
  return {"skills", skill->statusEffectBase->status.GetImageId()};
}

}  // namespace tabiji
