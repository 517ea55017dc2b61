#pragma once

#include <functional>

namespace engine {

// What a subscriber hands to a stream: called with each value, and once when the
// stream ends (a finished timer, a completed Take). Either may be empty.
template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void()> onCompleted;
};

}  // namespace engine
