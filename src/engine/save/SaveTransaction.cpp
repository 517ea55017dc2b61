/*
 * Ties a store transaction to a scope; a null store_ marks one already ended or moved from.
 */
#include <exception>
#include <utility>

#include "engine/save/SaveStore.h"

namespace engine {

SaveTransaction::SaveTransaction(SaveStore& store)
    : store_(&store), exceptionsAtStart_(std::uncaught_exceptions()) {
  store_->BeginTransaction();
}

SaveTransaction::SaveTransaction(SaveTransaction&& other) noexcept
    : store_(other.store_), exceptionsAtStart_(other.exceptionsAtStart_) {
  other.store_ = nullptr;
}

SaveTransaction::~SaveTransaction() noexcept(false) {
  if (store_ == nullptr) return;
  // Compared with the count at the start, so a scope opened during another exception's unwinding
  // can still commit.
  if (std::uncaught_exceptions() > exceptionsAtStart_) {
    Rollback();  // unwinding: the action did not finish
    return;
  }
  Commit();
}

void SaveTransaction::Commit() {
  if (store_ == nullptr) return;
  // Cleared first, so a throwing commit is not followed by a second ending.
  SaveStore* store = std::exchange(store_, nullptr);
  store->CommitTransaction();
}

void SaveTransaction::Rollback() {
  if (store_ == nullptr) return;
  std::exchange(store_, nullptr)->RollbackTransaction();
}

}  // namespace engine
