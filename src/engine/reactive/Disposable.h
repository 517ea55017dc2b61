#pragma once

#include <functional>

namespace engine {

class Component;
class CompositeDisposable;

// Owns one subscription (or any registration that has to be undone) and ends it
// when disposed. Destroying it disposes too, so a subscription lives exactly as
// long as whatever holds it: a field, a CompositeDisposable, or the component it
// was handed to with AddTo. Disposing twice, or disposing an empty one, does
// nothing. Marked nodiscard because a discarded subscription ends at once.
class [[nodiscard]] Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
  Disposable(Disposable&& other) noexcept;
  // Disposes what this one held before taking over `other`'s.
  Disposable& operator=(Disposable&& other) noexcept;
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  ~Disposable() { Dispose(); }

  void Dispose();
  // True while there is still something to dispose.
  explicit operator bool() const { return static_cast<bool>(dispose_); }

  // Hands the subscription over to `component`: it ends when the component is
  // destroyed (at once if it already is), or when a standalone component is freed.
  void AddTo(Component& component);
  void AddTo(CompositeDisposable& composite);

 private:
  std::function<void()> dispose_;
};

namespace reactive_detail {
// Kept out of line so the stream headers need not include the component headers.
bool IsDestroyed(const Component& component);
void WhenDestroyed(Component& component, std::function<void()> action);
}  // namespace reactive_detail

}  // namespace engine
