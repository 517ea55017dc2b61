#pragma once

#include <cstdint>

#include "engine/reactive/Observable.h"

namespace engine {

class Scene;
class Toggle;

// Streams made from the engine: the frame loop and widget values.
// The frame streams start counting when subscribed (not when the observable is
// made), deliver at the scene-system step of a frame, and never in the frame they
// were subscribed in, so nothing made during a frame is charged for time that
// passed before it existed. The scene or widget must exist when subscribing; the
// subscriptions themselves may outlive it.
class Observables {
 public:
  // Once per frame, sending the frame number.
  static Observable<int64_t> EveryUpdate(Scene& scene);
  // Sends 0 once, in the first frame by which `seconds` of scaled game time have
  // passed since subscribing, then completes. A time scale of 0 holds it back.
  static Observable<int64_t> Timer(Scene& scene, float seconds);
  // The toggle's state: its current value at once, then every change it raises
  // (not the WithoutNotify ones).
  static Observable<bool> ToggleValue(Toggle& toggle);
};

}  // namespace engine
