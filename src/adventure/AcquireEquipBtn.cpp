/*
 * Passes a won item on to its icon, and does nothing when no icon is linked.
 */
#include "adventure/AcquireEquipBtn.h"

#include <utility>

#include "ui/ItemIcon.h"

namespace tabiji {

void AcquireEquipBtn::Init(std::shared_ptr<const Item> i) {
  if (ItemIcon* icon = itemIcon.Get()) icon->Init(std::move(i));
}

}  // namespace tabiji
