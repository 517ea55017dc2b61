#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SceneSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Component;
class GameObject;

// Runs a scene's tweens: ticked by the scene every frame after the routines, it
// moves each top-level tween on by the frame's scaled time (real time for those
// set so), so a time scale of 0 freezes them and 3 triples their speed. It owns the
// top-level tweens; a tween made during a frame's tween step (in a callback) takes
// its first step in the next frame. Ended tweens are let go at the end of the step;
// going with the scene, the remaining ones run no callback.
// Get it through scene.System<TweenSystem>().
class TweenSystem : public SceneSystem {
 public:
  void Tick(Scene& scene) override;
  // One step by hand (the scene's Tick calls this with the frame's times).
  void Step(float scaledDeltaTime, float unscaledDeltaTime);

  void Add(std::shared_ptr<TweenCore> tween);
  // Kills the top-level tweens bound to `target` (see Tween::Kill); returns how many.
  int32_t KillTweensOf(const GameObject& target, bool complete = false);
  int32_t KillTweensOf(const Component& target, bool complete = false);
  int32_t KillAll(bool complete = false);
  // Top-level tweens that have not ended.
  std::size_t ActiveCount() const;

 private:
  int32_t KillWhere(const void* key, bool any, bool complete);

  std::vector<std::shared_ptr<TweenCore>> tweens_;
  std::vector<std::shared_ptr<TweenCore>> added_;  // join at the next step
};

}  // namespace engine
