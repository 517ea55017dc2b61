/*
 * Holds the fixed category groups, the category name table and the coloured name that items share.
 * Each group is returned as a new vector, so a caller may change its own without affecting later
 * drops.
 */
#include "items/Item.h"

#include <array>
#include <utility>

namespace tabiji {

namespace {

using Category = Item::Category;

// The names a template's category cell may hold.
constexpr std::array<std::pair<std::string_view, Category>, 14> CATEGORY_NAMES = {{
    {"sword", Category::sword},
    {"axe", Category::axe},
    {"mace", Category::mace},
    {"staff", Category::staff},
    {"katana", Category::katana},
    {"shield", Category::shield},
    {"grove", Category::grove},
    {"helm", Category::helm},
    {"hat", Category::hat},
    {"armor", Category::armor},
    {"cloth", Category::cloth},
    {"boots", Category::boots},
    {"shoes", Category::shoes},
    {"acc", Category::acc},
}};

}  // namespace

std::vector<Category> Item::DropRarityWeapon() {
  return {Category::sword, Category::axe, Category::staff, Category::mace};
}

std::vector<Category> Item::DropRarityAcc() {
  return {Category::acc};
}

std::vector<Category> Item::DropRarityHA() {
  return {Category::helm, Category::armor, Category::boots, Category::shield};
}

std::vector<Category> Item::DropRarityLA() {
  return {Category::hat, Category::cloth, Category::shoes, Category::grove};
}

// The subclass supplies name and rarity through virtual calls. A Rare item named "Ring" becomes
// "<#d8bfd8>Ring", while a Normal one gets no tag.
std::string Item::ToStringName() const {
  const std::string name = Name();
  // Without a default case, a compiler that warns about unhandled enum values can point out a
  // grade added without a colour.
  switch (rarity()) {
    case Rarity::Normal:
      return name;
    case Rarity::Magic:
      return "<#90ee90>" + name;
    case Rarity::Rare:
      return "<#d8bfd8>" + name;
    case Rarity::Epic:
      return "<#ffa07a>" + name;
    case Rarity::God:
      return "<#ff6347>" + name;
  }
  // A material row with a rarity outside the five grades: show it uncoloured.
  return name;
}

// Scans the table in order and compares case as well: "axe" gives Category::axe, "Axe" gives
// nothing.
std::optional<Category> Item::FindCategoryByName(std::string_view name) {
  for (const auto& [key, value] : CATEGORY_NAMES) {
    if (key == name) return value;
  }
  return std::nullopt;
}

}  // namespace tabiji
