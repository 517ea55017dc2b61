#pragma once

#include "core/InitOnceComponent.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace tabiji {

// A scene singleton of type T (T derives from SingletonComponent<T>): one live
// component of T in the scene, reached through T::Instance(). The instance is
// registered before it initialises, so an Init that reaches its own Instance
// (directly or through other singletons) gets it back without a second Init. A
// second copy in the scene destroys its own object when it is created and is
// never initialised.
template <class T>
class SingletonComponent : public InitOnceComponent {
 public:
  // The registered instance, found and initialised on first access; nullptr when
  // the scene holds no active component of T. Searches only while none is live.
  static T* Instance() {
    if (!instance_.Alive()) {
      engine::Scene* scene = engine::Scene::Current();
      T* found = scene != nullptr ? scene->FindFirstActive<T>() : nullptr;
      instance_ = engine::Ref<T>(found);
      if (found != nullptr) found->InitIfNeeded();
    }
    return instance_.Get();
  }

 protected:
  void Awake() final {
    if (Instance() != this) GetScene().Destroy(GetGameObject());
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace tabiji
