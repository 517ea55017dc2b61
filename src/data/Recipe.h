#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "items/Ingredient.h"

namespace tabiji {

class DB;
class Equip;
struct RecipeDBRow;

// A craftable item: the product as shown, the materials it takes, the smithy
// that teaches it, and how often the player has made it (which raises the
// chance of better affixes). The craft count is player progress and is saved.
class Recipe {
 public:
  int32_t generateNum = 0;
  int32_t id = 0;
  int32_t rank = 0;
  std::shared_ptr<const Equip> equip;
  // 0 for none.
  int32_t smithId = 0;
  // Views the materials list the recipe was built into (the database's).
  std::span<const Ingredient> ingredients;

  // `shown`, a new item without a template, is the item to show as the product; its
  // template is set here to the recipe's.
  // The materials are added to the end of `materials`, which must have room for
  // every name of the row without growing, so that no earlier recipe's view of it
  // moves; without that room the recipe takes no materials, after a log line.
  Recipe(const RecipeDBRow& row, const DB& db, std::shared_ptr<Equip> shown,
         std::vector<Ingredient>& materials);

  // 1 to 4, rising with the craft count.
  int32_t BoostByGenerateNum() const;
  std::string ToStringBooostByGenerateNum() const;
};

}  // namespace tabiji
