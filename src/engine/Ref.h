#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code uses a handle whose object or component has been destroyed,
// like a real engine's missing-reference error. The frame loop catches and logs it.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A weak handle to an object or component of the scene. A destroyed target reads
// as gone (false) through every handle; using a gone handle throws instead of
// touching freed memory.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : ptr_(target) {}
  // From a raw pointer to a scene-owned object; a target that is not scene-owned
  // (a standalone object in a unit test) gives an empty handle.
  Ref(T* target) {
    if (target != nullptr) {
      if (auto owned = target->weak_from_this().lock()) ptr_ = std::static_pointer_cast<T>(owned);
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.Lock()) {}

  // The target, or nullptr when it is gone.
  T* Get() const { return ptr_.lock().get(); }
  std::shared_ptr<T> Lock() const { return ptr_.lock(); }
  bool Alive() const { return !ptr_.expired(); }
  explicit operator bool() const { return Alive(); }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  void Reset() { ptr_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.Alive(); }

 private:
  T& Checked() const {
    T* t = ptr_.lock().get();
    if (t == nullptr) throw MissingReferenceError("the object has been destroyed or was never set");
    return *t;
  }
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
