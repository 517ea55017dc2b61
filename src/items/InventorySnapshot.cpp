/*
 * Copies the item list and, beside it, each stack's count, because the copied pointers share their
 * stacks with the live inventory and would show any later change.
 */
#include "items/InventorySnapshot.h"

#include "characters/PartyMgr.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"

namespace tabiji {

InventorySnapshot::InventorySnapshot(const InventoryMgr& inventory) : items_(inventory.items) {
  for (const auto& item : items_) {
    if (auto stack = std::dynamic_pointer_cast<Ingredient>(item))
      counts_.emplace_back(stack, stack->num);
  }
}

void InventorySnapshot::Restore(InventoryMgr& inventory) const {
  inventory.items = items_;
  for (const auto& [stack, num] : counts_) stack->num = num;
}

}  // namespace tabiji
