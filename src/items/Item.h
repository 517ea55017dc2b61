#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/SpriteRef.h"

namespace tabiji {

// Anything the player keeps in the inventory: a piece of equipment or a stack of
// a material. It also owns the two enumerations every part of the game uses for
// items. The only state common to all items is the player's favourite mark.
class Item {
 public:
  // The value is also the sprite index of the category's equipment icon.
  enum class Category {
    sword = 0,
    axe = 1,
    mace = 2,
    staff = 3,
    katana = 4,
    shield = 5,
    grove = 6,
    helm = 7,
    hat = 8,
    armor = 9,
    cloth = 10,
    boots = 11,
    shoes = 12,
    acc = 13,
    ingredient = 14,
    unknown = 15,
  };
  enum class Rarity { Normal = 0, Magic = 1, Rare = 2, Epic = 3, God = 4 };

  bool favorite = false;

  virtual ~Item() = default;

  virtual Rarity rarity() const = 0;
  virtual Category category() const = 0;
  virtual int32_t Lv() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string ToString(std::string_view f = "") const = 0;
  virtual int32_t TotalPower() const = 0;
  virtual engine::SpriteRef GetSprite() const = 0;

  // The category groups random drops choose from; katana is in none of them.
  static std::vector<Category> DropRarityWeapon();
  static std::vector<Category> DropRarityAcc();
  static std::vector<Category> DropRarityHA();
  static std::vector<Category> DropRarityLA();

  // The name behind an open colour tag of its rarity; the tag is left open on
  // purpose, the label shows the whole text in that colour.
  std::string ToStringName() const;

  // The wearable categories by their table names ("sword" .. "acc"), matched
  // exactly; nothing for any other text, "ingredient" and "unknown" included.
  static std::optional<Category> FindCategoryByName(std::string_view name);

 protected:
  Item() = default;
  Item(const Item&) = default;
  Item& operator=(const Item&) = default;
};

}  // namespace tabiji
