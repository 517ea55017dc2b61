#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The things of one kind that changed, in the order of their latest change: a
// list threaded through the things themselves, so a change moves its thing to
// the end and takes the next serial. ChangedSince(n) walks back from the end only
// as far as serial n, so it costs the number of things changed since n, whatever
// their total; each thing is in the list at most once, so nothing ever needs
// compacting, and recording a change allocates nothing. T holds a public-to-us
// `Hook changeHook_` and unlinks itself (Unlink) when it is freed; a list that
// goes first lets go of its things.
template <class T>
class ChangeList {
 public:
  struct Hook {
    T* prev = nullptr;
    T* next = nullptr;
    uint64_t serial = 0;  // of the latest change; kept once unlinked
    ChangeList* list = nullptr;
  };

  ChangeList() = default;
  ChangeList(const ChangeList&) = delete;
  ChangeList& operator=(const ChangeList&) = delete;
  ~ChangeList() {
    for (T* item = head_; item != nullptr;) {
      Hook& hook = item->changeHook_;
      item = hook.next;
      hook.prev = hook.next = nullptr;
      hook.list = nullptr;
    }
  }

  // The serial of the latest change (0 before any).
  uint64_t Serial() const { return serial_; }

  void Record(T& item) {
    Unlink(item);
    Hook& hook = item.changeHook_;
    hook.serial = ++serial_;
    hook.list = this;
    hook.prev = tail_;
    hook.next = nullptr;
    (tail_ != nullptr ? tail_->changeHook_.next : head_) = &item;
    tail_ = &item;
  }

  void Unlink(T& item) {
    Hook& hook = item.changeHook_;
    if (hook.list != this) return;
    (hook.prev != nullptr ? hook.prev->changeHook_.next : head_) = hook.next;
    (hook.next != nullptr ? hook.next->changeHook_.prev : tail_) = hook.prev;
    hook.prev = hook.next = nullptr;
    hook.list = nullptr;
  }

  // Fills `out` with the things changed after `serial` that `keep` accepts, in
  // the order of their latest change.
  template <class Keep>
  void ChangedSince(uint64_t serial, std::vector<T*>& out, Keep keep) const {
    out.clear();
    T* first = tail_;
    if (first == nullptr || first->changeHook_.serial <= serial) return;
    while (first->changeHook_.prev != nullptr &&
           first->changeHook_.prev->changeHook_.serial > serial) {
      first = first->changeHook_.prev;
    }
    for (T* item = first; item != nullptr; item = item->changeHook_.next) {
      if (keep(*item)) out.push_back(item);
    }
  }

 private:
  T* head_ = nullptr;
  T* tail_ = nullptr;
  uint64_t serial_ = 0;
};

}  // namespace engine
