#pragma once

#include <cstdint>
#include <string>

#include "items/Ingredient.h"

namespace tabiji {

struct IngredientDBRow;

// A material template: one row of the material table. Stacks point at it; it
// never changes once the game database is built.
class IngredientBase {
 public:
  int32_t id = 0;
  int32_t imgId = 0;
  // The place rank the material belongs to.
  int32_t rank = 0;
  // 1 is the lowest grade.
  int32_t rarity = 0;
  // Views the material table's text (see DB).
  std::string_view name;
  Ingredient::Kind kind = Ingredient::Kind::Unknown;

  IngredientBase() = default;
  explicit IngredientBase(const IngredientDBRow& row);
};

}  // namespace tabiji
