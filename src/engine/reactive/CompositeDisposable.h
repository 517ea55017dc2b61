#pragma once

#include <cstddef>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace engine {

// A bag of subscriptions ended together: by Clear, by Dispose, or when the bag is
// destroyed. Once disposed it stays so, and anything added later ends at once.
// A subscription ending inside Clear may add new ones; they stay in the bag.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { Dispose(); }

  void Add(Disposable item);
  // Ends what the bag holds now; it can be used again afterwards.
  void Clear();
  // Ends what the bag holds and everything added later.
  void Dispose();

  bool IsDisposed() const { return disposed_; }
  size_t Count() const { return items_.size(); }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace engine
