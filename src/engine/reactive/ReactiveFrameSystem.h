#pragma once

#include <cstdint>

#include "engine/SceneSystem.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"

namespace engine {

// The scene's per-frame stream: once every frame, at the scene-system step (after
// the updates and routines, so a value changed in Update is seen the same frame),
// it sends the frame number to its subscribers. Created by the scene on first use
// (`scene.System<ReactiveFrameSystem>()`); game code goes through
// Observables::EveryUpdate and Observables::Timer, which start with the next frame.
class ReactiveFrameSystem : public SceneSystem {
 public:
  void Tick(Scene& scene) override;

  // Every system step from now on, the current frame's included if its step has
  // not run yet.
  Observable<int64_t> Frames() const { return frames_; }

 private:
  Subject<int64_t> frames_;
};

}  // namespace engine
