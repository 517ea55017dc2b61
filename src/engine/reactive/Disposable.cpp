#include "engine/reactive/Disposable.h"

#include <memory>
#include <utility>

#include "engine/Component.h"
#include "engine/reactive/CompositeDisposable.h"

namespace engine {

Disposable::Disposable(Disposable&& other) noexcept : dispose_(std::exchange(other.dispose_, {})) {}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
  if (this != &other) {
    Dispose();
    dispose_ = std::exchange(other.dispose_, {});
  }
  return *this;
}

void Disposable::Dispose() {
  // Emptied before the call, so a dispose action that reaches back here is harmless.
  auto dispose = std::exchange(dispose_, {});
  if (dispose) dispose();
}

void Disposable::AddTo(Component& component) {
  if (!dispose_) return;
  // The holder ends the subscription when the component's destroy actions run, and
  // also when the action list itself is freed with a component that was never
  // destroyed through a scene.
  auto holder = std::make_shared<Disposable>(std::move(*this));
  component.OnDestroyed([holder] { holder->Dispose(); });
}

void Disposable::AddTo(CompositeDisposable& composite) {
  composite.Add(std::move(*this));
}

namespace reactive_detail {

bool IsDestroyed(const Component& component) {
  return component.IsDestroyed();
}

void WhenDestroyed(Component& component, std::function<void()> action) {
  component.OnDestroyed(std::move(action));
}

}  // namespace reactive_detail
}  // namespace engine
