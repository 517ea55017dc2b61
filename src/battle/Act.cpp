/*
 * Fills one cooldown meter and signals when it is full. Init sets the starting charge, derives
 * OnFire from it and subscribes Count to the frame updates; Count then adds time and redraws the
 * bar. Once OnFire is true, Count stands still until ResetCd empties the meter.
 */
#include "battle/Act.h"

#include "characters/Character.h"
#include "characters/Skill.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/reactive/Observables.h"

namespace tabiji {

void Act::Init(const Skill* skill, std::shared_ptr<Character> c) {
  this->skill = skill;
  character = std::move(c);
  currentCd.SetValue(GetRandomCurrentCD(engine::Random::Range(0.3f, 0.6f)));
  // Derived after skill is set, because the comparison reads TotalCD, and it is evaluated again as
  // the charge changes.
  OnFire =
      currentCd.Select([this](float cd) { return cd >= TotalCD(); }).ToReadOnlyReactiveProperty();
  if (bar) bar->SetFillAmount(CDRatio());
  // Drops the subscription of an earlier Init, which would otherwise count each frame twice.
  counting_.Dispose();
  if (!HasGameObject()) return;  // a unit test's standalone act counts by hand
  counting_ = engine::Observables::EveryUpdate(GetScene())
                  .TakeUntilDestroy(*this)
                  .Subscribe([this](int64_t) { Count(GetTime().deltaTime); });
}

void Act::Count(float deltaTime) {
  if (stopMode || onceSkillActivated || isDead || OnFire.Value() || character == nullptr) return;
  const float speed = static_cast<float>(character->TotalStatus().Speed());
  // At speed 50 a frame of 0.02 s adds 0.02 * 1.5 = 0.03.
  currentCd.SetValue(currentCd.Value() + deltaTime * (speed / 100.0f + 1.0f));
  // A firing inside SetValue may have destroyed the bar with its wave.
  if (engine::Image* image = bar.Get()) image->SetFillAmount(CDRatio());
}

void Act::ResetCd() {
  currentCd.SetValue(0.0f);
  if (skill != nullptr && skill->once) onceSkillActivated = true;
}

void Act::InitCd() {
  stopMode = true;
  onceSkillActivated = false;
  currentCd.SetValue(GetRandomCurrentCD(engine::Random::Range(0.3f, 0.6f)));
  if (bar) bar->SetFillAmount(CDRatio());
}

float Act::CDRatio() const {
  const float total = TotalCD();
  // Without a positive cooldown the bar shows full, which also avoids dividing by zero.
  return total > 0.0f ? currentCd.Value() / total : 1.0f;
}

float Act::TotalCD() const {
  return skill != nullptr ? skill->cd : 0.0f;
}

float Act::GetRandomCurrentCD(float rate) const {
  return TotalCD() * rate;
}

}  // namespace tabiji
