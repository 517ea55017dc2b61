#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"

namespace engine {

namespace reactive_detail {
void ReportSubscriberFailure(const char* what);

template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportSubscriberFailure(e.what());
  } catch (...) {
    ReportSubscriberFailure("unknown error");
  }
}
}  // namespace reactive_detail

// The subscribers of one hot source (a property, a subject, the frame stream) and
// the delivery of its values to them, in subscription order. It keeps true, while
// subscribers run arbitrary game code:
// - a value sent while another is being delivered waits until that delivery is
//   over, so every subscriber sees the values in the order they were sent;
// - a subscriber added during a delivery gets only values sent after it joined;
// - a disposed subscriber is never called again, even later in the same delivery,
//   and its callbacks are freed as soon as no delivery is using them;
// - a throwing subscriber is logged and the others still get the value.
// Disposers hold it weakly, so a subscription never keeps its source alive.
template <class T>
class SubscriberList : public std::enable_shared_from_this<SubscriberList<T>> {
 public:
  // Adds `observer`; `initial` (if given) is delivered to it at once, as the
  // current value of a property.
  Disposable Add(Observer<T> observer, const T* initial = nullptr);
  void Emit(const T& value);
  void Complete();

  bool Completed() const { return completed_; }
  bool HasObservers() const;

 private:
  struct Node {
    Observer<T> observer;
    uint64_t joined = 0;  // the last version sent before it joined
    bool active = true;
  };
  struct Pending {
    uint64_t version;
    std::optional<T> value;  // empty: completion
  };

  void Remove(const std::shared_ptr<Node>& node);
  void Drain();
  void Compact();

  std::vector<std::shared_ptr<Node>> nodes_;
  std::deque<Pending> pending_;
  uint64_t version_ = 0;
  bool delivering_ = false;
  bool completed_ = false;
};

template <class T>
Disposable SubscriberList<T>::Add(Observer<T> observer, const T* initial) {
  if (completed_) {
    if (observer.onCompleted) reactive_detail::Guarded(observer.onCompleted);
    return {};
  }
  auto node = std::make_shared<Node>(Node{std::move(observer), version_, true});
  nodes_.push_back(node);
  Disposable disposer([list = this->weak_from_this(), weakNode = std::weak_ptr<Node>(node)] {
    auto self = list.lock();
    auto n = weakNode.lock();
    if (self && n) self->Remove(n);
  });
  if (initial != nullptr && node->observer.onNext) {
    // A copy: the subscriber may change the property while it reads the value.
    T value = *initial;
    bool outer = delivering_;
    delivering_ = true;
    auto keepAlive = this->shared_from_this();
    reactive_detail::Guarded([&] { node->observer.onNext(value); });
    if (!outer) Drain();
  }
  return disposer;
}

template <class T>
void SubscriberList<T>::Emit(const T& value) {
  if (completed_) return;
  pending_.push_back(Pending{++version_, value});
  if (!delivering_) Drain();
}

template <class T>
void SubscriberList<T>::Complete() {
  if (completed_) return;
  completed_ = true;
  pending_.push_back(Pending{++version_, std::nullopt});
  if (!delivering_) Drain();
}

template <class T>
bool SubscriberList<T>::HasObservers() const {
  for (const auto& node : nodes_) {
    if (node->active) return true;
  }
  return false;
}

template <class T>
void SubscriberList<T>::Remove(const std::shared_ptr<Node>& node) {
  node->active = false;
  if (!delivering_) Compact();
}

template <class T>
void SubscriberList<T>::Drain() {
  // A subscriber may drop the last owner of this list (its property's owner).
  auto keepAlive = this->shared_from_this();
  delivering_ = true;
  while (!pending_.empty()) {
    Pending item = std::move(pending_.front());
    pending_.pop_front();
    // By index: subscribers added meanwhile are appended and skipped by version.
    for (size_t i = 0; i < nodes_.size(); ++i) {
      std::shared_ptr<Node> node = nodes_[i];
      if (!node->active || node->joined >= item.version) continue;
      if (item.value) {
        if (node->observer.onNext) {
          reactive_detail::Guarded([&] { node->observer.onNext(*item.value); });
        }
      } else {
        node->active = false;
        if (node->observer.onCompleted) reactive_detail::Guarded(node->observer.onCompleted);
      }
    }
  }
  delivering_ = false;
  Compact();
}

template <class T>
void SubscriberList<T>::Compact() {
  std::erase_if(nodes_, [](const auto& node) { return !node->active; });
}

}  // namespace engine
