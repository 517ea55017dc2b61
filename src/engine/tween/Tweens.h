#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Component;
class Scene;
class TweenCore;

// Makes tweens and sequences and hands them to a scene's TweenSystem. They run on
// the current scene (Scene::Current()), or on the scene of the component passed as
// `owner`; with no scene at all the handle is returned already ended (and a log line
// says so). A tween takes its first step in the next tween step of its scene, which
// is later in this same frame when it is made in an update or a routine, and reads
// its start value then. Every tween defaults to Ease::OutQuad, no delay, one round.
// Value tweens drive anything through a getter and a setter; bind them to the
// object they touch with SetTarget so they stop when it goes.
class Tweens {
 public:
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                  float duration);
  // Rounded to the nearest whole number on each step (see ValueTweener).
  static Tween To(std::function<int32_t()> getter, std::function<void(int32_t)> setter,
                  int32_t endValue, float duration);
  static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                  float duration);
  // A shake around the value found at the start (see ShakeTweener).
  static Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration,
                     float strength, int32_t vibrato = 10, float randomness = 90.0f,
                     bool fadeOut = true);
  static Sequence NewSequence();

  // Hands a core to the scene of `owner` (or the current scene).
  static void Start(const std::shared_ptr<TweenCore>& core, const Component* owner = nullptr);
};

}  // namespace engine
