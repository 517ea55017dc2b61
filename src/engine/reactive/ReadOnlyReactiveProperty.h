#pragma once

#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/SubscriberList.h"

namespace engine {

// A value derived from a stream, usually a projection of another property
// (`spentTime.Select(reached).ToReadOnlyReactiveProperty()`). It holds the latest
// value the stream sent and tells its subscribers only when that value changes; a
// new subscriber gets the current value at once (if the stream has sent one).
// It owns its subscription to the source for its own life, and does not keep the
// source alive: when the source is gone it keeps its last value.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
 public:
  // Follows nothing and holds T{} (a field filled in later by assignment).
  ReadOnlyReactiveProperty()
      : ReadOnlyReactiveProperty(std::make_shared<State>(State{T{}, false, MakeList()})) {}
  explicit ReadOnlyReactiveProperty(const Observable<T>& source) : ReadOnlyReactiveProperty() {
    Follow(source);
  }
  ReadOnlyReactiveProperty(const Observable<T>& source, T initial)
      : ReadOnlyReactiveProperty(
            std::make_shared<State>(State{std::move(initial), true, MakeList()})) {
    Follow(source);
  }
  ReadOnlyReactiveProperty(ReadOnlyReactiveProperty&& other) noexcept : ReadOnlyReactiveProperty() {
    Swap(other);
  }
  // The previous source subscription ends with `other`.
  ReadOnlyReactiveProperty& operator=(ReadOnlyReactiveProperty&& other) noexcept {
    Swap(other);
    return *this;
  }
  ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
  ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

  const T& Value() const { return state_->value; }
  bool HasValue() const { return state_->hasValue; }
  bool HasObservers() const { return state_->subscribers->HasObservers(); }

 private:
  struct State {
    T value;
    bool hasValue;
    std::shared_ptr<SubscriberList<T>> subscribers;

    void Set(const T& v) {
      if (hasValue && value == v) return;
      value = v;
      hasValue = true;
      auto list = subscribers;
      list->Emit(value);
    }
  };

  static std::shared_ptr<SubscriberList<T>> MakeList() {
    return std::make_shared<SubscriberList<T>>();
  }

  explicit ReadOnlyReactiveProperty(std::shared_ptr<State> state)
      : Observable<T>(Observable<T>::Create([weak = std::weak_ptr<State>(state)](Observer<T> o) {
          auto s = weak.lock();
          if (!s) return Disposable();
          return s->subscribers->Add(std::move(o), s->hasValue ? &s->value : nullptr);
        })),
        state_(std::move(state)) {}

  void Follow(const Observable<T>& source) {
    upstream_ = source.Subscribe([weak = std::weak_ptr<State>(state_)](const T& v) {
      if (auto s = weak.lock()) s->Set(v);
    });
  }

  void Swap(ReadOnlyReactiveProperty& other) noexcept {
    std::swap(static_cast<Observable<T>&>(*this), static_cast<Observable<T>&>(other));
    std::swap(state_, other.state_);
    std::swap(upstream_, other.upstream_);
  }

  std::shared_ptr<State> state_;
  Disposable upstream_;
};

template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty() const {
  return ReadOnlyReactiveProperty<T>(*this);
}

}  // namespace engine
