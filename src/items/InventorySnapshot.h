#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tabiji {

class Ingredient;
class InventoryMgr;
class Item;

// The inventory as it stood before an action: its list and every material
// stack's count, so an action whose save fails can be taken back.
class InventorySnapshot {
 public:
  explicit InventorySnapshot(const InventoryMgr& inventory);
  void Restore(InventoryMgr& inventory) const;

 private:
  std::vector<std::shared_ptr<Item>> items_;
  std::vector<std::pair<std::shared_ptr<Ingredient>, int32_t>> counts_;
};

}  // namespace tabiji
