#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tabiji {

class DB;
class Equip;
struct ShopDBRow;

// One piece of equipment on sale; shop unlocks list their wares by `id`, which
// several rows may share.
class Shop {
 public:
  int32_t id = 0;
  int32_t shopId = 0;
  // Views the shop table's text (see DB).
  std::string_view name;
  // The item as shown, without affixes; empty when the row sells nothing.
  std::shared_ptr<const Equip> equip;
  int32_t price = 0;

  Shop() = default;
  // `shown`, a new item without a template, becomes the item on sale when the row
  // sells one.
  Shop(const ShopDBRow& row, const DB& db, std::shared_ptr<Equip> shown);
};

}  // namespace tabiji
