#include "engine/reactive/CompositeDisposable.h"

#include <utility>

namespace engine {

void CompositeDisposable::Add(Disposable item) {
  if (disposed_) {
    item.Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

void CompositeDisposable::Clear() {
  // Taken out first: ending a subscription may run code that adds to this bag.
  std::vector<Disposable> items = std::move(items_);
  items_.clear();
  for (auto& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  Clear();
}

}  // namespace engine
