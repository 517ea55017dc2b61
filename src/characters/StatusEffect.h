#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/ReadOnlyReactiveProperty.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteRef.h"

namespace tabiji {

class Skill;

// The icon of one status effect on one fighter during a battle, with the
// effect's own clock: spentTime grows by the scaled frame time (a faster or
// paused battle runs it faster or holds it) until StopCount freezes it for
// good, and OnEnd turns true once the skill's duration is reached. The battle
// removes the effect and destroys the component then; the clock ends with it.
class StatusEffect : public engine::Component {
 public:
  // Set in the template.
  engine::Ref<engine::Label> value;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> remainTimeMask;

  engine::ReactiveProperty<float> spentTime{0.0f};
  engine::ReadOnlyReactiveProperty<bool> OnEnd;
  const Skill* skill = nullptr;
  bool stopMode = false;

  // Binds the effect to `skill`, shows it and starts the clock.
  void Init(const Skill* skill);

  // The skill's duration; 0 for a skill without a status effect.
  float TotalEffectTime() const;
  float RemainTime() const { return TotalEffectTime() - spentTime.Value(); }
  // The elapsed fraction; 1 when there is no duration to run.
  float RemainTimeRatio() const;
  // The skill icon of the effect's stat.
  engine::SpriteRef GetSprite() const;
  void StopCount() { stopMode = true; }

 private:
  engine::Disposable clock_;
};

}  // namespace tabiji
