/*
 * Builds the core for each kind of tween, queues it on a scene and returns a handle to it. The
 * factories all go through Start, which picks the scene and gives its TweenSystem shared
 * ownership. The handle itself is weak, so without that step the core would be gone as soon as the
 * factory returned.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTweener.h"

namespace engine {
namespace {

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                     float duration) {
  auto core =
      std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration);
  // Start only queues the core, so the settings chained onto the returned handle are in place
  // before its first step.
  Tweens::Start(core);
  return Tween(core);
}

}  // namespace

void Tweens::Start(const std::shared_ptr<TweenCore>& core, const Component* owner) {
  // An owner that is not attached to a GameObject falls back to the current scene, just like no
  // owner.
  Scene* scene = owner != nullptr && owner->HasGameObject() ? &owner->GetScene() : Scene::Current();
  if (scene == nullptr) {
    Log::Error("engine", "A tween was made with no scene to run in");
    // Marks the core as killed, so a handle to it reads as inactive and no callback runs.
    core->Drop();
    return;
  }
  scene->System<TweenSystem>().Add(core);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
  return MakeValueTween<float>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<int32_t()> getter, std::function<void(int32_t)> setter,
                 int32_t endValue, float duration) {
  return MakeValueTween<int32_t>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                 float duration) {
  return MakeValueTween<Vec3>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                 float duration) {
  return MakeValueTween<Color>(std::move(getter), std::move(setter), endValue, duration);
}

// No target is bound here, nor in To: whatever the getter and setter capture must outlive the
// tween unless the caller chains SetTarget.
Tween Tweens::Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration,
                    float strength, int32_t vibrato, float randomness, bool fadeOut) {
  auto core = std::make_shared<ShakeTweener>(std::move(getter), std::move(setter), duration,
                                             strength, vibrato, randomness, fadeOut);
  Start(core);
  return Tween(core);
}

// The sequence is queued while still empty; it can be filled through the handle until the scene's
// next tween step.
Sequence Tweens::NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  Start(core);
  return Sequence(core);
}

}  // namespace engine
