#pragma once

#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/SubscriberList.h"

namespace engine {

// A value that tells its subscribers about every change (hit points, a cooldown,
// an effect's clock). A new subscriber gets the current value at once, then every
// later change. Setting an equal value tells no one; SetValueAndForceNotify does.
// Value() is always the latest value set, even while an earlier change is still
// being delivered: a change made by a subscriber during a delivery reaches the
// subscribers after it, so all of them see the values in the order they were set.
// Subscriptions hold it weakly; it may be destroyed while they still exist.
template <class T>
class ReactiveProperty : public Observable<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial)
      : ReactiveProperty(std::make_shared<State>(State{std::move(initial), MakeList()})) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return state_->value; }

  void SetValue(T value) {
    if (state_->value == value) return;
    SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) {
    state_->value = std::move(value);
    auto subscribers = state_->subscribers;  // a subscriber may destroy this property
    subscribers->Emit(state_->value);
  }

  bool HasObservers() const { return state_->subscribers->HasObservers(); }

 private:
  struct State {
    T value;
    std::shared_ptr<SubscriberList<T>> subscribers;
  };

  static std::shared_ptr<SubscriberList<T>> MakeList() {
    return std::make_shared<SubscriberList<T>>();
  }

  explicit ReactiveProperty(std::shared_ptr<State> state)
      : Observable<T>(Observable<T>::Create([weak = std::weak_ptr<State>(state)](Observer<T> o) {
          auto s = weak.lock();
          if (!s) return Disposable();
          return s->subscribers->Add(std::move(o), &s->value);
        })),
        state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace engine
