#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "items/Item.h"

namespace tabiji {

class IngredientBase;

// A stack of one crafting material, or a plain pair of a material and a count
// (what a recipe needs, what a gathering yields). Two stacks are the same
// material when they point at the same template.
class Ingredient final : public Item {
 public:
  // The material kinds; the table writes them as two-letter codes.
  enum class Kind {
    Weapon = 0,
    LightArmor = 1,
    HeavyArmor = 2,
    General1 = 3,
    General2 = 4,
    General3 = 5,
    Rare1 = 6,
    Rare2 = 7,
    Rare3 = 8,
    Unknown = 9,
  };

  int32_t num = 0;
  const IngredientBase* ingredientBase = nullptr;

  Ingredient(const IngredientBase* b, int32_t num) : num(num), ingredientBase(b) {}

  // The template's 1-based grade, moved down by one.
  Rarity rarity() const override;
  Category category() const override { return Category::ingredient; }
  // A material's level and power are both its rank.
  int32_t Lv() const override;
  std::string Name() const override;
  std::string ToString(std::string_view f = "") const override;
  int32_t TotalPower() const override;
  engine::SpriteRef GetSprite() const override;

  // "wp", "la", "ha", "g1" .. "r3", matched exactly; anything else is Unknown.
  static Kind GetKindByStr(std::string_view str);
};

}  // namespace tabiji
