#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"

namespace engine {

class Component;
template <class T>
class ReadOnlyReactiveProperty;

// A stream of values of type T that can be subscribed to. It is a description:
// copying it is cheap, and each Subscribe starts its own chain of operators (with
// its own Skip count or last distinct value). Properties, subjects and the frame
// stream are observables whose values come from one shared source; the operators
// below derive new streams from them. An observable never keeps its source
// alive: subscribing to one whose source is gone gives nothing.
template <class T>
class Observable {
 public:
  using SubscribeFunction = std::function<Disposable(Observer<T>)>;

  // A stream that never sends anything.
  Observable() = default;
  // A stream whose subscription is `subscribe` (for adapters, e.g. a widget event).
  static Observable Create(SubscribeFunction subscribe) { return Observable(std::move(subscribe)); }

  Disposable Subscribe(Observer<T> observer) const {
    if (!subscribe_) return {};
    return subscribe_(std::move(observer));
  }
  Disposable Subscribe(std::function<void(const T&)> onNext,
                       std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
  }

  // Only the values for which `predicate` holds.
  Observable Where(std::function<bool(const T&)> predicate) const;
  // Each value mapped through `selector` (a projection such as `spent >= total`).
  template <class F>
  auto Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>>;
  // Drops a value equal to the one before it.
  Observable DistinctUntilChanged() const;
  // Drops the first `count` values (for a property: its current value with 1).
  Observable Skip(int32_t count) const;
  // The first `count` values, then it ends and lets go of its source.
  Observable Take(int32_t count) const;
  Observable First() const { return Take(1); }
  // Ends (with onCompleted) when `component` is destroyed; nothing is sent after.
  // The component must exist when subscribing.
  Observable TakeUntilDestroy(Component& component) const;
  // A value holder that follows this stream (defined in ReadOnlyReactiveProperty.h).
  ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty() const;

 protected:
  explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

 private:
  SubscribeFunction subscribe_;
};

namespace reactive_detail {
// Shared by a limited subscription and its callbacks: whether it has ended, and
// the subscription to its source, disposed once it has.
struct LimitState {
  bool done = false;      // no more values are passed on
  bool finished = false;  // completion told, or the subscription disposed
  Disposable upstream;
  std::function<void()> onCompleted;

  // Ends it: tells the subscriber once, then lets go of the source.
  void Finish() {
    if (finished) return;
    finished = done = true;
    auto completed = std::exchange(onCompleted, {});
    if (completed) completed();
    upstream.Dispose();
  }
  void Cancel() {
    finished = done = true;
    onCompleted = {};
    upstream.Dispose();
  }
};
}  // namespace reactive_detail

template <class T>
Observable<T> Observable<T>::Where(std::function<bool(const T&)> predicate) const {
  return Create([source = *this, predicate](Observer<T> o) {
    auto onNext = [next = std::move(o.onNext), predicate](const T& v) {
      if (predicate(v) && next) next(v);
    };
    return source.Subscribe(Observer<T>{std::move(onNext), std::move(o.onCompleted)});
  });
}

template <class T>
template <class F>
auto Observable<T>::Select(F selector) const
    -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
  using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
  return Observable<U>::Create([source = *this, selector](Observer<U> o) {
    auto onNext = [next = std::move(o.onNext), selector](const T& v) mutable {
      if (next) next(selector(v));
    };
    return source.Subscribe(Observer<T>{std::move(onNext), std::move(o.onCompleted)});
  });
}

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
  return Create([source = *this](Observer<T> o) {
    auto last = std::make_shared<std::optional<T>>();
    auto onNext = [next = std::move(o.onNext), last](const T& v) {
      if (*last && **last == v) return;
      *last = v;
      if (next) next(v);
    };
    return source.Subscribe(Observer<T>{std::move(onNext), std::move(o.onCompleted)});
  });
}

template <class T>
Observable<T> Observable<T>::Skip(int32_t count) const {
  return Create([source = *this, count](Observer<T> o) {
    auto remaining = std::make_shared<int32_t>(count);
    auto onNext = [next = std::move(o.onNext), remaining](const T& v) {
      if (*remaining > 0) {
        --*remaining;
        return;
      }
      if (next) next(v);
    };
    return source.Subscribe(Observer<T>{std::move(onNext), std::move(o.onCompleted)});
  });
}

template <class T>
Observable<T> Observable<T>::Take(int32_t count) const {
  return Create([source = *this, count](Observer<T> o) -> Disposable {
    if (count <= 0) {
      if (o.onCompleted) o.onCompleted();
      return {};
    }
    auto state = std::make_shared<reactive_detail::LimitState>();
    state->onCompleted = std::move(o.onCompleted);
    auto remaining = std::make_shared<int32_t>(count);
    auto onNext = [next = std::move(o.onNext), state, remaining](const T& v) {
      if (state->done) return;
      // Counted before the call, so a value sent from inside it is already too many.
      bool last = --*remaining == 0;
      if (last) state->done = true;
      if (next) next(v);
      if (last) state->Finish();
    };
    auto onCompleted = [state] { state->Finish(); };
    Disposable upstream = source.Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    // A property's current value may have used up the count during Subscribe.
    state->upstream = std::move(upstream);
    if (state->finished) {
      state->upstream.Dispose();
      return {};
    }
    return Disposable([state] { state->Cancel(); });
  });
}

template <class T>
Observable<T> Observable<T>::TakeUntilDestroy(Component& component) const {
  return Create([source = *this, c = &component](Observer<T> o) -> Disposable {
    if (reactive_detail::IsDestroyed(*c)) {
      if (o.onCompleted) o.onCompleted();
      return {};
    }
    auto state = std::make_shared<reactive_detail::LimitState>();
    state->onCompleted = std::move(o.onCompleted);
    auto onNext = [next = std::move(o.onNext), state](const T& v) {
      if (!state->done && next) next(v);
    };
    auto onCompleted = [state] { state->Finish(); };
    Disposable upstream = source.Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    state->upstream = std::move(upstream);
    if (state->finished) {
      state->upstream.Dispose();
      return {};
    }
    // Weak: a subscription disposed early must not linger until the component dies.
    reactive_detail::WhenDestroyed(*c, [weak = std::weak_ptr(state)] {
      if (auto s = weak.lock()) s->Finish();
    });
    return Disposable([state] { state->Cancel(); });
  });
}

}  // namespace engine

// Defines ToReadOnlyReactiveProperty; kept last so either header can come first.
#include "engine/reactive/ReadOnlyReactiveProperty.h"
