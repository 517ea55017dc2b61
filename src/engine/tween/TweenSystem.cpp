/*
 * Holds the top-level tweens of a scene and advances them once per step. New tweens wait in added_
 * until Step moves them into tweens_, and ended ones are erased only after the walk, so the list
 * keeps its shape while callbacks run. Killing sets flags on the cores and leaves the removal to
 * the next step.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "engine/Scene.h"

namespace engine {

void TweenSystem::Tick(Scene& scene) {
  const Time& time = scene.GetTime();
  Step(time.deltaTime, time.unscaledDeltaTime);
}

void TweenSystem::Step(float scaledDeltaTime, float unscaledDeltaTime) {
  for (auto& tween : added_) tweens_.push_back(std::move(tween));
  added_.clear();
  // Callbacks may add tweens (to added_) and kill any tween (a flag), but never
  // change tweens_ itself, so walking it by index is safe.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<TweenCore> tween = tweens_[i];
    if (tween->IsKilled() || tween->IsNested()) continue;
    tween->Advance(tween->unscaledTime ? unscaledDeltaTime : scaledDeltaTime);
  }
  // Nested cores leave the list here without being killed; their sequence drives them from then
  // on.
  std::erase_if(tweens_, [](const auto& t) { return t->IsKilled() || t->IsNested(); });
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
  if (tween) added_.push_back(std::move(tween));
}

int32_t TweenSystem::KillTweensOf(const GameObject& target, bool complete) {
  return KillWhere(&target, false, complete);
}

// The address is taken through a Component reference, as in SetTarget, so both compare equal
// whatever the widget's own class.
int32_t TweenSystem::KillTweensOf(const Component& target, bool complete) {
  return KillWhere(&target, false, complete);
}

int32_t TweenSystem::KillAll(bool complete) {
  return KillWhere(nullptr, true, complete);
}

int32_t TweenSystem::KillWhere(const void* key, bool any, bool complete) {
  // Copies: a kill's callbacks may add tweens.
  std::vector<std::shared_ptr<TweenCore>> all = tweens_;
  all.insert(all.end(), added_.begin(), added_.end());
  int32_t killed = 0;
  for (auto& tween : all) {
    // Checked at each turn, because the callbacks of an earlier kill may have ended this one too;
    // such a tween is not counted.
    if (tween->IsKilled() || tween->IsNested()) continue;
    if (!any && tween->TargetKey() != key) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

std::size_t TweenSystem::ActiveCount() const {
  auto live = [](const auto& t) { return !t->IsKilled() && !t->IsNested(); };
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                  std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace engine
