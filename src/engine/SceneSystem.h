#pragma once

namespace engine {

class Scene;

// A per-scene service ticked once every frame after the components' updates and
// routines (tweens, timer streams). Created on first use by Scene::System<T>().
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void Tick(Scene& scene) = 0;
};

}  // namespace engine
