#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/save/SqliteSaveStore.h"

namespace tabiji::test {

// A store that refuses writes the way a full disk does: every write, or only
// those of the listed keys.
class FailingStore : public engine::SqliteSaveStore {
 public:
  FailingStore() : SqliteSaveStore(":memory:") {}
  bool full = false;
  std::set<std::string, std::less<>> failingKeys;
  void Write(std::string_view key, const nlohmann::json& value) override {
    if (full || failingKeys.count(key) > 0) {
      throw engine::SaveStoreError("save store: database or disk is full",
                                   engine::SaveStoreError::Kind::Full);
    }
    SqliteSaveStore::Write(key, value);
  }
};

}  // namespace tabiji::test
