#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Names one listener of an Event; 0 is never handed out.
using ListenerId = uint64_t;

// A list of listeners called in the order they were added. Invoke works on a
// snapshot, so a listener may add or remove listeners (itself included), or
// destroy the event's owner, while the event runs: a listener removed before its
// turn is skipped, one added during the run waits for the next Invoke, and once
// the event itself is gone no further listener is called. A listener that throws
// ends the run and the exception reaches the caller (the frame loop logs it).
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  ~Event() { RemoveAllListeners(); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    ListenerId id = state_->nextId++;
    state_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), false}));
    return id;
  }

  // Adds a listener that is removed when `owner` (a component) is destroyed, so a
  // subscription never outlives the object that made it.
  template <class Owner>
  requires requires(Owner& o) { o.OnDestroyed(std::function<void()>{}); }
  ListenerId AddListener(Owner& owner, Listener listener) {
    ListenerId id = AddListener(std::move(listener));
    if (id == 0) return 0;
    owner.OnDestroyed([weak = std::weak_ptr<State>(state_), id] {
      if (auto state = weak.lock()) Remove(*state, id);
    });
    return id;
  }

  // False when no listener has this id (already removed, or never added).
  bool RemoveListener(ListenerId id) { return Remove(*state_, id); }

  void RemoveAllListeners() {
    for (auto& entry : state_->entries) entry->removed = true;
    state_->entries.clear();
  }

  int32_t ListenerCount() const { return static_cast<int32_t>(state_->entries.size()); }
  bool HasListeners() const { return !state_->entries.empty(); }

  void Invoke(Args... args) {
    if (state_->entries.empty()) return;
    // Both copies keep what the loop reads alive even if a listener destroys the
    // event (and its owner) mid-run.
    std::shared_ptr<State> state = state_;
    std::vector<std::shared_ptr<Entry>> snapshot = state->entries;
    for (const auto& entry : snapshot) {
      if (!entry->removed) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool removed;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    ListenerId nextId = 1;
  };

  static bool Remove(State& state, ListenerId id) {
    for (auto it = state.entries.begin(); it != state.entries.end(); ++it) {
      if ((*it)->id != id) continue;
      (*it)->removed = true;
      state.entries.erase(it);
      return true;
    }
    return false;
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
