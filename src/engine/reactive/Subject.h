#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/SubscriberList.h"

namespace engine {

// An event stream (a hit-point change, a published remaining time): each OnNext
// goes to the subscribers of that moment, none is kept for later ones. After
// OnCompleted it sends nothing more, and a later subscriber is told at once that
// it has ended. Sends from inside a delivery wait their turn, as for properties.
template <class T>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<SubscriberList<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) {
    auto list = subscribers_;  // a subscriber may destroy this subject
    list->Emit(value);
  }
  void OnCompleted() {
    auto list = subscribers_;
    list->Complete();
  }

  bool HasObservers() const { return subscribers_->HasObservers(); }
  bool IsCompleted() const { return subscribers_->Completed(); }

 private:
  explicit Subject(std::shared_ptr<SubscriberList<T>> list)
      : Observable<T>(
            Observable<T>::Create([weak = std::weak_ptr<SubscriberList<T>>(list)](Observer<T> o) {
              auto l = weak.lock();
              if (!l) return Disposable();
              return l->Add(std::move(o));
            })),
        subscribers_(std::move(list)) {}

  std::shared_ptr<SubscriberList<T>> subscribers_;
};

}  // namespace engine
