#include "engine/reactive/Observables.h"

#include <memory>

#include "engine/Scene.h"
#include "engine/reactive/ReactiveFrameSystem.h"
#include "engine/reactive/SubscriberList.h"
#include "engine/widgets/Toggle.h"

namespace engine {

Observable<int64_t> Observables::EveryUpdate(Scene& scene) {
  return Observable<int64_t>::Create([&scene](Observer<int64_t> o) {
    int64_t subscribedIn = scene.GetTime().frameCount;
    return scene.System<ReactiveFrameSystem>()
        .Frames()
        .Where([subscribedIn](int64_t frame) { return frame > subscribedIn; })
        .Subscribe(std::move(o));
  });
}

Observable<int64_t> Observables::Timer(Scene& scene, float seconds) {
  return Observable<int64_t>::Create([&scene, seconds](Observer<int64_t> o) {
    // Measured on the scene's scaled clock, as routine waits are.
    double due = scene.GetTime().time + static_cast<double>(seconds);
    return EveryUpdate(scene)
        .Where([&scene, due](int64_t) { return scene.GetTime().time >= due; })
        .First()
        .Select([](int64_t) { return int64_t{0}; })
        .Subscribe(std::move(o));
  });
}

Observable<bool> Observables::ToggleValue(Toggle& toggle) {
  return Observable<bool>::Create([&toggle](Observer<bool> o) {
    struct Listening {
      std::function<void(const bool&)> onNext;
      bool active = true;
    };
    auto state = std::make_shared<Listening>(Listening{std::move(o.onNext)});
    ListenerId id = toggle.onValueChanged.AddListener([state](bool isOn) {
      if (state->active && state->onNext) reactive_detail::Guarded([&] { state->onNext(isOn); });
    });
    if (state->onNext) {
      bool isOn = toggle.IsOn();
      reactive_detail::Guarded([&] { state->onNext(isOn); });
    }
    // Weak: the toggle may be gone by the time the subscription ends. A toggle
    // not owned by a scene keeps the (silenced) listener until it is freed.
    return Disposable([state, weak = toggle.weak_from_this(), id] {
      state->active = false;
      if (auto owner = weak.lock()) static_cast<Toggle&>(*owner).onValueChanged.RemoveListener(id);
    });
  });
}

}  // namespace engine
