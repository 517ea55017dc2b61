#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "characters/Status.h"
#include "engine/widgets/SpriteRef.h"
#include "items/Item.h"

namespace tabiji {

struct EquipmentDBRow;

// An equipment template: one row of the equipment table. Owned pieces of
// equipment point at it; it never changes once the game database is built.
class EquipBase {
 public:
  int32_t id = 0;
  // Views the equipment table's text (see DB).
  std::string_view name;
  // A unique template; drops pick unique and ordinary templates separately.
  bool isUnique = false;
  int32_t lv = 0;
  // Kept for the table's shape; nothing fills or reads it.
  bool canDrop = false;
  Item::Category category = Item::Category::unknown;
  // The effect entries, then the four flat columns written over the flat fields.
  Status status;

  EquipBase() = default;
  explicit EquipBase(const EquipmentDBRow& row);

  // The icon of the template's category.
  engine::SpriteRef GetSprite() const;

  // The category a table cell names; anything else is logged and gives unknown,
  // which fits no slot and no job.
  static Item::Category ConvertCategory(std::string_view text);
};

}  // namespace tabiji
