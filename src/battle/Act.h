#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/ReadOnlyReactiveProperty.h"
#include "engine/widgets/Image.h"

namespace tabiji {

class Character;
class Skill;

// One action slot of a fighter: a cooldown meter on its bar that fills in
// scaled game time, faster with the owner's speed, and fires when full. OnFire
// turns true when currentCd reaches the skill's cooldown; the battle answers by
// calling ResetCd at once, which turns it false again. Counting is off from
// construction until StartCount, and for good once the owner died. A one-shot
// skill fires once and stays silent until InitCd re-arms it for the next wave.
// The act keeps its owner alive for as long as its bar exists.
class Act : public engine::Component {
 public:
  engine::Ref<engine::Image> bar;
  // Seconds of cooldown accumulated so far.
  engine::ReactiveProperty<float> currentCd{0.0f};
  engine::ReadOnlyReactiveProperty<bool> OnFire;
  std::shared_ptr<Character> character;
  const Skill* skill = nullptr;
  bool stopMode = true;
  bool isDead = false;
  bool onceSkillActivated = false;

  // Binds the act and charges it 30 % to 60 %, so the first blows of a wave are
  // staggered; counting starts every frame but stays off until StartCount. A
  // skill without a positive cooldown is refused by the battle display before
  // it gets here (it would fire on every frame).
  void Init(const Skill* skill, std::shared_ptr<Character> c);
  void StartCount() { stopMode = false; }
  void StopCount() { stopMode = true; }
  void ChangeDead() { isDead = true; }
  // Back to 0; the overshoot of the last frame is dropped.
  void ResetCd();
  // Between waves: stopped, one-shot skills re-armed, recharged 30 % to 60 %.
  void InitCd();
  const Skill* GetSkill() const { return skill; }
  float CDRatio() const;
  float TotalCD() const;
  float GetRandomCurrentCD(float rate) const;

  // One frame of counting: scaled frame time times (speed / 100 + 1).
  void Count(float deltaTime);

 private:
  engine::Disposable counting_;
};

}  // namespace tabiji
