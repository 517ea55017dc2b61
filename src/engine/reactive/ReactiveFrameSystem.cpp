/*
 * Sends the scene's current frame number to the stream's subscribers.
 */
#include "engine/reactive/ReactiveFrameSystem.h"

#include "engine/Scene.h"

namespace engine {

void ReactiveFrameSystem::Tick(Scene& scene) {
  frames_.OnNext(scene.GetTime().frameCount);
}

}  // namespace engine
